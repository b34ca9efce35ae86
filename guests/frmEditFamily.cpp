#include "guests/frmEditFamily.h"

#include "data/DatabaseRoutines.h"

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
    return ExecuteSql(g_MainConnection,
                      "UPDATE Families SET FamilyName=?,Address1=?,Address2=?,Address3=?,County=?,Postcode=?,Phone=? "
                      "WHERE ID = ?",
                      {m_FamilyName, m_Address1, m_Address2, m_Address3, m_County, m_Postcode, m_Phone, m_FamilyID});
}
