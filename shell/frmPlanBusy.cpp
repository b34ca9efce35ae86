/*
 * Builds the busy-file alert. The constructor formats the path into kMessage once, initialisation
 * adds the Try Again and Quit buttons a single time, and the paint wraps the message in its box.
 * Accepting returns CHOICE_TRY_AGAIN.
 */
#include "shell/frmPlanBusy.h"

#include "framework/frmMessageBox.h"

frmPlanBusy::frmPlanBusy(const CString& path, CWnd* parent)
    : frmBase(parent), m_Message(CString::Formatted(kMessage, path))
{
    m_IsPopup = true;
}

BOOL frmPlanBusy::OnInitDialog()
{
    InitFramedPopup("Plan In Use", 420, 260, "ALERT", 20, 20);
    if (!m_ElementsCreated) {
        AddPushButton("Try Again", 232, 213, 72, 22);
        AddPushButton("Quit", 310, 213, 72, 22);
        m_ElementsCreated = true;
    }
    return TRUE;
}

void frmPlanBusy::OnAccept()
{
    EndDialog(CHOICE_TRY_AGAIN);
}

void frmPlanBusy::OnPaintContent(CDC* dc)
{
    DrawPopupMessage(dc, m_Message, CRect(30, 82, 382, 205));
}
