/*
 * Builds the damaged-plan notice from the plan's path. OnRestore ends the popup with
 * CHOICE_RESTORE and OnAccept ends it with CHOICE_NEW_PLAN.
 */
#include "shell/frmDamagedPlan.h"

#include "framework/frmMessageBox.h"

frmDamagedPlan::frmDamagedPlan(const CString& planPath, CWnd* parent)
    : frmBase(parent), m_Message(CString::Formatted(kMessage, planPath))
{
    m_IsPopup = true;
}

BOOL frmDamagedPlan::OnInitDialog()
{
    InitFramedPopup("Damaged Plan", 420, 340, "ALERT", 20, 20);
    // The flag stops the two buttons from being added a second time if initialisation runs again.
    if (!m_ElementsCreated) {
        AddPushButton("Restore", 232, 293, 72, 22);
        AddPushButton("Continue", 310, 293, 72, 22);
        m_ElementsCreated = true;
    }
    return TRUE;
}

void frmDamagedPlan::OnRestore()
{
    EndDialog(CHOICE_RESTORE);
}

void frmDamagedPlan::OnAccept()
{
    EndDialog(CHOICE_NEW_PLAN);
}

void frmDamagedPlan::OnPaintContent(CDC* dc)
{
    DrawPopupMessage(dc, m_Message, CRect(30, 82, 382, 285));
}
