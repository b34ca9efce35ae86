#include "guests/frmAddFamily.h"

#include "data/DatabaseRoutines.h"

frmAddFamily::frmAddFamily(CWnd* parent) : frmFamilyPopup(parent)
{
}

BOOL frmAddFamily::OnInitDialog()
{
    InitFamily("Add Family", "ADD A FAMILY");
    FinishInit();
    return TRUE;
}

void frmAddFamily::PositionWindow(BOOL show, UINT status)
{
    frmFamilyPopup::PositionWindow(show, status);
    ClearInputs(); // the popup always opens empty
}

void frmAddFamily::OnPaint()
{
    frmFamilyPopup::OnPaint();
    if (!m_ShowHelp)
        return;
    m_ShowHelp = false;
    ShowHelpAfterPaint("Fill in the name and address details for this family and hit the 'Accept' button.\r\n\r\n"
                       "[Close this help box first]",
                       360, 300, "UPDATE Help SET ShowHelp='No' WHERE FormName='GuestList' AND HelpName='FirstAddFamily'");
}

bool frmAddFamily::WriteFamily()
{
    std::int64_t id = InsertAndGetId(
        g_MainConnection,
        "INSERT INTO Families (FamilyName,Address1,Address2,Address3,County,Postcode,Phone) VALUES (?,?,?,?,?,?,?)",
        {m_FamilyName, m_Address1, m_Address2, m_Address3, m_County, m_Postcode, m_Phone});
    if (id <= 0)
        return false;
    m_NewFamilyID = static_cast<int>(id);
    return true;
}
