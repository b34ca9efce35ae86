/*
 * Opens web and mail links through the shell helpers. When a link passes the shell's check but no
 * program takes it, a notice shows the address to open by hand; a link that fails the check
 * returns false with no notice. For a mail link the notice drops the scheme and any query.
 */
#include "framework/LinkOpening.h"

#include "framework/CNotice.h"
#include "platform/shell/ShellRoutines.h"

namespace {

const char MAIL_SCHEME[] = "mailto:";

bool IsMailLink(const CString& link)
{
    CString head = link;
    head.TrimLeft();
    // Compares the first seven characters, the length of "mailto:", ignoring case after leading
    // blanks, so " MailTo:a@b" counts as mail.
    return head.Left(7).CompareNoCase(MAIL_SCHEME) == 0;
}

} // namespace

void ShowAddressToOpen(CWnd* owner, const CString& link)
{
    CString address = link;
    address.Trim();
    if (IsMailLink(address)) {
        address = address.Mid(7);
        // "mailto:a@b?subject=Hi" is shown as "a@b".
        if (const int query = address.Find('?'); query >= 0)
            address = address.Left(query);
        ShowNotice(owner, "No e-mail program could be started. To write to this address, copy it into your e-mail "
                          "program:\r\n\r\n" +
                              address);
        return;
    }
    ShowNotice(owner, "No web browser could be started. To visit this page, open your web browser and go "
                      "to:\r\n\r\n" +
                          address);
}

bool OpenLinkOrShowAddress(CWnd* owner, const CString& link)
{
    if (!shell::IsWebLink(link))
        return false;
    if (shell::OpenWebLink(link))
        return true;
    ShowAddressToOpen(owner, link);
    return false;
}

bool OpenMailOrShowAddress(CWnd* owner, const CString& address, const CString& subject)
{
    if (!shell::IsPlainMailAddress(address))
        return false;
    if (shell::OpenMailLink(address, subject))
        return true;
    // The scheme is put back so the notice takes the mail wording.
    ShowAddressToOpen(owner, MAIL_SCHEME + address);
    return false;
}
