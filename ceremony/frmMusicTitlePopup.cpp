/*
 * Builds the title popup's elements once, and on every init fills the text box from InitialTitle
 * and sets focus. Accept reads the box by its key and passes a non-empty title to the subclass's
 * Store. The popup closes with IDOK only when Store succeeds.
 */
#include "ceremony/frmMusicTitlePopup.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"

frmMusicTitlePopup::frmMusicTitlePopup(CWnd* parent, const CTitlePopupText& text)
    : frmBase(parent, IDD_FORM), m_PopupText(text)
{
    m_IsPopup = true;
}

BOOL frmMusicTitlePopup::OnInitDialog()
{
    InitFramedPopup(m_PopupText.m_WindowTitle, 410, 180, m_PopupText.m_Heading, 14, 20);
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = TIP_COLOUR;
    // Guards against a second init adding the elements again.
    if (!m_ElementsCreated) {
        AddTextBox(m_PopupText.m_BoxKey, 29, 99, 355, 19);
        AddLabel(m_PopupText.m_Label, 31, 79, DT_LEFT);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // Runs on every init, so a reopened popup shows InitialTitle again, not the last text typed.
    if (CTextBox* box = FindElementByKey(m_TextBoxes, m_PopupText.m_BoxKey))
        box->m_Text = InitialTitle();
    SetInitialFocus();
    return TRUE;
}

void frmMusicTitlePopup::OnAccept()
{
    CTextBox* box = FindElementByKey(m_TextBoxes, m_PopupText.m_BoxKey);
    const CString title = box ? box->m_Text : CString();
    if (title.IsEmpty()) {
        ShowNotice(this, m_PopupText.m_EmptyNotice);
        return;
    }
    if (!Store(title)) {
        ShowNotice(this, "Sorry, this title could not be saved. Please try again, or click 'Cancel'.");
        return;
    }
    EndDialog(IDOK);
}

bool frmMusicTitlePopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Enter never reaches frmBase here. It always goes to Accept.
    if (key == VK_RETURN) {
        OnAccept();
        return true;
    }
    return frmBase::OnKeyDown(key, repeat, flags);
}
