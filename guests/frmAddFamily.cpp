/*
 * A family popup that adds a new family: it opens with empty inputs, shows a one-time help notice
 * after its first paint when asked, and on accept writes the family and keeps the new id.
 */
#include "guests/frmAddFamily.h"

#include "plan/guests/CFamilySaves.h"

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
    // Cleared before showing, so the notice appears once per request; the callback records that
    // the help was seen.
    m_ShowHelp = false;
    ShowHelpAfterPaint("Fill in the name and address details for this family and hit the 'Accept' button.\r\n\r\n"
                       "[Close this help box first]",
                       360, 300, [] { CFamilySaves::FirstAddFamilyHelpSeen(); });
}

bool frmAddFamily::WriteFamily()
{
    int id = CFamilySaves::AddFamily(Family());
    // A non-positive id is a failed add: false is returned and m_NewFamilyID keeps its earlier
    // value.
    if (id <= 0)
        return false;
    m_NewFamilyID = id;
    return true;
}
