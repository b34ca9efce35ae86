/*
 * Page 1 of the edit-guest wizard. It shows the opener's title, names, address and e-mail, and
 * turns off the names check so Next closes with IDOK even with a name empty.
 */
#include "guests/frmEditGuestContact.h"

frmEditGuestContact::frmEditGuestContact(CWnd* parent) : frmGuestContactPage(parent)
{
    m_RequireNames = false;
}

BOOL frmEditGuestContact::OnInitDialog()
{
    InitContact("Edit Guest", "EDIT GUEST DETAILS");
    SetText("Title", m_Title);
    SetText("FirstName", m_FirstName);
    SetText("MiddleNames", m_MiddleNames);
    SetText("LastName", m_LastName);
    ShowAddress(*this);
    SetText("Email", m_Email);
    FinishInit();
    return TRUE;
}
