#include "shell/ScreenRoutines.h"

void FollowPointer(CWnd& screen, int& litTile, int tileUnderPointer)
{
    if (tileUnderPointer != litTile) {
        litTile = tileUnderPointer;
        screen.Invalidate(FALSE);
    }
    if (tileUnderPointer)
        SetCursor(LoadCursor(nullptr, IDC_HAND));
}

bool IsToolButtonHovered(frmBase& form, const char* key)
{
    CToolButton* button = form.m_ToolButtons.FindButton(key);
    return button && button->m_Visible && button->m_Hover && !button->m_Disabled;
}
