#pragma once
// Small helpers the picture screens share: their tile tables and the lit
// tile that follows the pointer.

#include "framework/frmBase.h"

// A rectangle given as left, top, width and height.
inline CRect BoxAt(int left, int top, int width, int height)
{
    return CRect(left, top, left + width, top + height);
}

// The tile under the pointer becomes the lit one; the screen repaints when
// that changes and shows the hand over any tile.
void FollowPointer(CWnd& screen, int& litTile, int tileUnderPointer);

