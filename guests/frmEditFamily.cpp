/*
 * Edit popup for a family. It shows the name and address the opener filled in, and when the base
 * accepts, it rewrites family m_FamilyID through CFamilySaves::EditFamily.
 */
#include "guests/frmEditFamily.h"

#include "plan/guests/CFamilySaves.h"

frmEditFamily::frmEditFamily(CWnd* parent) : frmFamilyPopup(parent)
{
}

BOOL frmEditFamily::OnInitDialog()
{
    InitFamily("Edit Family", "EDIT FAMILY DETAILS");
    SetText("FamilyName", m_FamilyName);
    ShowAddress(*this);
    FinishInit();
    return TRUE;
}

bool frmEditFamily::WriteFamily()
{
    return CFamilySaves::EditFamily(m_FamilyID, Family());
}
