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
    SetText("Address1", m_Address1);
    SetText("Address2", m_Address2);
    SetText("Address3", m_Address3);
    SetText("County", m_County);
    SetText("Postcode", m_Postcode);
    SetText("Phone", m_Phone);
    SetText("Email", m_Email);
    FinishInit();
    return TRUE;
}
