#include "framework/CScreenArea.h"

#include <algorithm>

int g_WindowOriginX = 0;
int g_WindowOriginY = 0;
bool g_TrackScreenMoves = false;

void CScreenArea::CentreOn(int desktopWidth, int desktopHeight)
{
    g_WindowOriginX = desktopWidth / 2 - SCREEN_AREA_WIDTH / 2;
    g_WindowOriginY = desktopHeight / 2 - SCREEN_AREA_HEIGHT / 2;
}

namespace {

// One axis of KeepInside.
int KeepOnAxis(int wanted, int size, int first, int end)
{
    if (size >= end - first)
        return first;
    return std::clamp(wanted, first, end - size);
}

} // namespace

CPoint CScreenArea::KeepInside(CPoint wanted, CSize window, const CRect& workArea)
{
    return CPoint(KeepOnAxis(wanted.x, window.cx, workArea.left, workArea.right),
                  KeepOnAxis(wanted.y, window.cy, workArea.top, workArea.bottom));
}
