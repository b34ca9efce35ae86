/*
 * An empty form 700 x 500: the base's set-up, then a light close tip.
 */
#include "framework/frmBlankForm.h"

BOOL frmBlankForm::OnInitDialog()
{
    MoveWindow(0, 0, 700, 500, FALSE);
    frmBase::OnInitDialog();
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
    return TRUE;
}
