/*
 * The tutorial offer: a framed 348 x 184 popup with three buttons and two lines of text, and no
 * close button. Yes Please and Never end the dialog with IDOK after setting m_Choice; Ask runs it
 * and maps any other ending to Later.
 */
#include "framework/frmTutorialPrompt.h"

#include "framework/CHelpStages.h"

frmTutorialPrompt::frmTutorialPrompt(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmTutorialPrompt::OnInitDialog()
{
    // The choice is reset on each set-up, so an earlier answer cannot carry over.
    m_Choice = TUTORIAL_LATER;
    InitFramedPopup("Tutorial", 348, 184, "TUTORIAL", 20, 20);
    if (!m_ElementsCreated) {
        PlaceButton("Later", 78, 52);
        PlaceButton("Never", 138, 52);
        PlaceButton("Yes Please", 198, 72);
        PlaceLine("You have not yet viewed a tutorial for this", 82);
        PlaceLine("form. Would you like to view one now?", 99);
        // With the close button hidden, the popup ends through its buttons.
        if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
            close->Hide();
        m_ElementsCreated = true;
    }
    return TRUE;
}

void frmTutorialPrompt::PlaceButton(const CString& caption, int x, int width)
{
    // All three buttons share the row at y 128 and are 22 high.
    CPushButton& button = m_PushButtons.Add();
    button.m_Caption = caption;
    button.m_X = x;
    button.m_Y = 128;
    button.m_Width = width;
    button.m_Height = 22;
}

void frmTutorialPrompt::PlaceLine(const CString& text, int y)
{
    CLabel& label = m_Labels.Add();
    label.m_Text = text;
    label.m_X = 33;
    label.m_Y = y;
    label.m_Format = 0;
}

void frmTutorialPrompt::OnAccept()
{
    m_Choice = TUTORIAL_YES;
    EndDialog(IDOK);
}

void frmTutorialPrompt::OnNext(int)
{
    m_Choice = TUTORIAL_NEVER;
    EndDialog(IDOK);
}

int frmTutorialPrompt::Ask()
{
    frmTutorialPrompt prompt;
    // Any result other than IDOK counts as Later.
    return prompt.DoModal() == IDOK ? prompt.m_Choice : TUTORIAL_LATER;
}
