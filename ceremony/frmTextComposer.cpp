/*
 * Runs a popup that edits one formatted text. OnInitDialog builds the text box, label and buttons
 * only once, then loads m_Text into the box. OnAccept hands the box's text to the subclass's Store
 * and closes with IDOK only when Store succeeds. m_Setup is held by reference, so the setup passed
 * in must outlive the composer.
 */
#include "ceremony/frmTextComposer.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"

frmTextComposer::frmTextComposer(const CComposerSetup& setup) : frmBase(nullptr, IDD_FORM), m_Setup(setup)
{
    m_IsPopup = true;
}

CTextBox* frmTextComposer::EditBox()
{
    return FindElementByKey(m_TextBoxes, "Edit");
}

BOOL frmTextComposer::OnInitDialog()
{
    InitFramedPopup(m_Setup.m_WindowTitle, 586, 566, m_Setup.m_Heading, 14, 20);
    if (!m_ElementsCreated) {
        AddTextBox("Edit", 24, 117, 535, 388);
        CTextBox* box = EditBox();
        box->SetMultiLine(1);
        box->ShowFormattingBar(1);
        AddLabel("Use the formatting buttons below to change the style of text.", 26, 74, DT_LEFT);
        AddPushButton("Cancel", 391, 516, 52, 22);
        AddPushButton("Apply Changes", 451, 516, 102, 22);
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = TIP_COLOUR;
    SetInitialFocus();
    CTextBox* box = EditBox();
    box->ClearSelection();
    box->m_Text = m_Text;
    return TRUE;
}

void frmTextComposer::OnPaintContent(CDC*)
{
    // The mode is set to 0 on every paint rather than once at set-up.
    if (m_Setup.m_LineMarkersOff)
        EditBox()->m_LineMarkerMode = 0;
}

void frmTextComposer::OnAccept()
{
    const CString text = EditBox()->m_Text;
    if (!Store(text)) {
        ShowNotice(this, "Sorry, your changes could not be saved. Please try again, or click 'Cancel'.");
        return;
    }
    // m_Text changes only after a successful Store, so a failed write leaves the caller's text as
    // it was.
    m_Text = text;
    EndDialog(IDOK);
}
