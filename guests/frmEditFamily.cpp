#include "guests/frmEditFamily.h"

#include "plan/guests/CFamilySaves.h"

frmEditFamily::frmEditFamily(CWnd* parent) : frmFamilyPopup(parent)
{
}

BOOL frmEditFamily::OnInitDialog()
{
    InitFamily("Edit Family", "EDIT FAMILY DETAILS");
    SetText("FamilyName", m_FamilyName);
    SetText("Address1", m_Address1);
    SetText("Address2", m_Address2);
    SetText("Address3", m_Address3);
    SetText("County", m_County);
    SetText("Postcode", m_Postcode);
    SetText("Phone", m_Phone);
    FinishInit();
    return TRUE;
}

bool frmEditFamily::WriteFamily()
{
    return CFamilySaves::EditFamily(m_FamilyID, Family());
}
