#include "suppliers/SupplierLinks.h"

#include "framework/CNotice.h"
#include "platform/shell/ShellRoutines.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <string>

namespace {

// UTF-8 bytes outside the unreserved set and keep become %XX, as mail
// links want them.
CString PercentEncode(const CString& text, const char* keep)
{
    const std::string utf8 = text.ToUtf8();
    std::string out;
    for (unsigned char c : utf8) {
        if (std::isalnum(c) || std::strchr("-._~", c) || (c != 0 && std::strchr(keep, c))) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return CString(out.c_str());
}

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
    for (; end < address.GetLength(); ++end) {
        const wchar_t c = address[end];
        if (c == '/' || c == ':')
            break;
        if (c == '.')
            dot = true;
        else if (!(std::iswalnum(c) && c < 128) && c != '-')
            return false;
    }
    if (end == 0 || !dot || address[0] == '.')
        return false;
    for (int i = end; i < address.GetLength(); ++i)
        if (std::iswspace(address[i]) || address[i] == '\\')
            return false;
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

bool BuildMailLink(const CString& address, const CString& subject, CString& link)
{
    if (address.IsEmpty())
        return false;
    for (int i = 0; i < address.GetLength(); ++i) {
        const wchar_t c = address[i];
        if (c == '?' || c == '&' || c == '%' || std::iswspace(c) || c < 32)
            return false;
    }
    link = "mailto:" + PercentEncode(address, "@!$'()*+,;=");
    if (!subject.IsEmpty())
        link += "?subject=" + PercentEncode(subject, "");
    return true;
}

bool BuildWebLink(const CString& address, CString& link)
{
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://"))
        link = address;
    else if (IsBareHost(address))
        link = "http://" + address;
    else
        return false;
    return shell::IsWebLink(link);
}

bool OpenMailLink(CWnd* owner, const CString& address, const CString& subject)
{
    CString link;
    if (BuildMailLink(address, subject, link) && shell::OpenWebLink(link))
        return true;
    TellRefused(owner, address);
    return false;
}

bool OpenWebAddress(CWnd* owner, const CString& address)
{
    CString link;
    if (BuildWebLink(address, link) && shell::OpenWebLink(link))
        return true;
    TellRefused(owner, address);
    return false;
}
