/*
 * The yes-or-no popup: a framed 378 x 300 window with Yes and No buttons and the question drawn in
 * its body. Yes ends the dialog with IDOK.
 */
#include "framework/frmConfirm.h"

#include "framework/frmMessageBox.h"

frmConfirm::frmConfirm(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

void frmConfirm::InitConfirm(int width, int height)
{
    InitFramedPopup("Confirm", width, height, "ARE YOU SURE", 20, 20);
}

BOOL frmConfirm::OnInitDialog()
{
    InitConfirm(378, 300);
    // InitConfirm runs on every set-up, but the buttons are added only once, so a second set-up
    // does not double them.
    if (!m_ElementsCreated) {
        AddPushButton("Yes", 258, 253, 43, 22);
        AddPushButton("No", 305, 253, 43, 22);
        m_ElementsCreated = true;
    }
    return TRUE;
}

void frmConfirm::OnYes()
{
    EndDialog(IDOK);
}

// The letter presses its button; the form's key handling then fires it.
bool frmConfirm::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == 'N')
        m_PushButtons.FindPushButton("No").PressFromKey();
    else if (key == 'Y')
        m_PushButtons.FindPushButton("Yes").PressFromKey();
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmConfirm::OnPaintContent(CDC* dc)
{
    // The question is drawn with DrawPopupMessage, so a long path in it is cut to fit the body's
    // width.
    DrawPopupMessage(dc, m_Message, CRect(30, 82, 340, 260));
}
