/*
 * Shows the couple's names for editing and writes both back on accept. The names are read before
 * the popup is set up. The labels, boxes and buttons are built only on the first init. A stored
 * value of 9999 leaves its box untouched.
 */
#include "summary/frmBrideAndGroom.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/summary/CBrideAndGroom.h"

frmBrideAndGroom::frmBrideAndGroom(CWnd* parent) : frmSetupPopup(parent) {}

BOOL frmBrideAndGroom::OnInitDialog()
{
    const CBrideAndGroomNames names = CBrideAndGroom::Read();
    const CString& bride = names.m_Bride;
    const CString& groom = names.m_Groom;
    InitSetupPopup("Enter Bride And Groom", 386, 206, "BRIDE & GROOM");
    // Elements are added only on the first init, so opening the popup again does not add a second
    // pair of boxes.
    if (!m_ElementsCreated) {
        AddLabel("Enter the name of the bride", 26, 74, 0);
        AddTextBox("Bride", 24, 94, 334, 19);
        AddLabel("Enter the name of the groom", 26, 114, 0);
        AddTextBox("Groom", 24, 134, 334, 19);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // "9999" marks a name not yet entered, and the box keeps its current text.
    if (bride != "9999")
        FindElementByKey(m_TextBoxes, "Bride")->m_Text = bride;
    if (groom != "9999")
        FindElementByKey(m_TextBoxes, "Groom")->m_Text = groom;
    FinishSetup();
    return TRUE;
}

// Both sides are written together or not at all.
void frmBrideAndGroom::OnAccept()
{
    const CString bride = FindElementByKey(m_TextBoxes, "Bride")->m_Text;
    const CString groom = FindElementByKey(m_TextBoxes, "Groom")->m_Text;
    // An empty name on either side shows a notice and keeps the popup open without storing
    // anything.
    if (bride.IsEmpty() || groom.IsEmpty()) {
        ShowNotice(this, "Please enter a name for the bride and groom");
        return;
    }
    const bool stored = CBrideAndGroom::Store(bride, groom);
    // The members change only when the store succeeds, and EndWhenStored is given the result
    // either way.
    if (stored) {
        m_BrideName = bride;
        m_GroomName = groom;
    }
    EndWhenStored(stored);
}
