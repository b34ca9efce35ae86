/*
 * Moves the lit tile to the one under the pointer; tile 0 lights nothing and shows no hand.
 */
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

