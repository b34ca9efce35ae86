#include "suppliers/SupplierLinks.h"

#include "framework/CNotice.h"
#include "framework/LinkOpening.h"
#include "platform/shell/ShellRoutines.h"

#include <cstring>
#include <cwctype>

namespace {

bool StartsWithNoCase(const CString& text, const char* prefix)
{
    CString head = text.Left(static_cast<int>(std::strlen(prefix)));
    return head.CompareNoCase(prefix) == 0;
}

// A host name with at least one dot, then optionally a port and a path.
bool IsBareHost(const CString& address)
{
    int end = 0;
    bool dot = false;
    // The host runs to the first '/' or ':'. Only ASCII letters and digits, '-' and '.' pass,
    // because iswalnum alone would also accept non-ASCII letters.
    for (; end < address.GetLength(); ++end) {
        const wchar_t c = address[end];
        if (c == '/' || c == ':')
            break;
        if (c == '.')
            dot = true;
        else if (!(std::iswalnum(c) && c < 128) && c != '-')
            return false;
    }
    // Refuses an empty host, a host with no dot ("localhost") and a host that starts with '.'.
    if (end == 0 || !dot || address[0] == '.')
        return false;
    // Any whitespace or backslash after the host refuses the whole address.
    for (int i = end; i < address.GetLength(); ++i)
        if (std::iswspace(address[i]) || address[i] == '\\')
            return false;
    // A port needs at least one digit and must end the text or be followed by '/'. "a.com:8080/x"
    // passes; "a.com:" and "a.com:80x" fail.
    if (end < address.GetLength() && address[end] == ':') {
        int i = end + 1;
        while (i < address.GetLength() && std::iswdigit(address[i]))
            ++i;
        return i > end + 1 && (i == address.GetLength() || address[i] == '/');
    }
    return true;
}

void TellRefused(CWnd* owner, const CString& address)
{
    ShowNotice(owner, "The link '" + address + "' could not be opened.");
}

} // namespace

bool BuildWebLink(const CString& address, CString& link)
{
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://"))
        link = address;
    else if (IsBareHost(address))
        link = "http://" + address;
    else
        return false;
    // link has already been written even when this returns false.
    return shell::IsWebLink(link);
}

bool OpenMailLink(CWnd* owner, const CString& address, const CString& subject)
{
    if (shell::IsPlainMailAddress(address))
        return OpenMailOrShowAddress(owner, address, subject);
    TellRefused(owner, address);
    return false;
}

bool OpenWebAddress(CWnd* owner, const CString& address)
{
    CString link;
    if (BuildWebLink(address, link))
        return OpenLinkOrShowAddress(owner, link);
    TellRefused(owner, address);
    return false;
}
