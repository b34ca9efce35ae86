/*
 * Places the fixed-size screen area on the desktop and fits the drawing scale to the work area.
 * FitToPrimaryScreen sets the scale and the centred origin once at start. The Keep functions then
 * pull any wanted window position inside the work area one axis at a time. The origin and the
 * tracking switch are globals shared with the screens.
 */
#include "framework/CScreenArea.h"

#include "platform/ui/CWindowScale.h"
#include "platform/ui/WinUser.h"

#include <algorithm>
#include <cassert>
#include <cmath>

int g_WindowOriginX = 0;
int g_WindowOriginY = 0;
bool g_TrackScreenMoves = false;

// Example: on a 1024 x 768 desktop the origin is (122, 104). A desktop 700 wide gives x = -40.
void CScreenArea::CentreOn(int desktopWidth, int desktopHeight)
{
    g_WindowOriginX = desktopWidth / 2 - SCREEN_AREA_WIDTH / 2;
    g_WindowOriginY = desktopHeight / 2 - SCREEN_AREA_HEIGHT / 2;
}

namespace {

// One axis of KeepInside.
int KeepOnAxis(int wanted, int size, int first, int end)
{
    // The window is as large as the area or larger, so it is pinned to the area's first edge. For
    // example, with an area from 0 to 1000 and a window 300 wide, a wanted 800 becomes 700 and a
    // wanted -50 becomes 0.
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

CPoint CScreenArea::KeepOnScreen(CPoint wanted, CSize window)
{
    RECT workArea;
    // When the work area cannot be read, the position is returned unchanged.
    if (!SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0))
        return wanted;
    return KeepInside(wanted, window, CRect(workArea));
}

CPoint CScreenArea::KeepPopupOnScreen(CPoint wanted, CSize window)
{
    // Only checked in debug builds; a release build places any size.
    assert(window.cx <= LARGEST_WINDOW_WIDTH && window.cy <= LARGEST_WINDOW_HEIGHT &&
           "a popup larger than the largest window: the scale is not fitted to it");
    return KeepOnScreen(wanted, window);
}

double CScreenArea::FitScale(CSize workArea)
{
    if (workArea.cx <= 0 || workArea.cy <= 0)
        return 1.0;
    // Example: a work area of 1280 x 540 gives min(1.641, 0.954...), which floors to 0.954.
    // Anything at 1 or above stays 1.
    const double fit = std::min(static_cast<double>(workArea.cx) / LARGEST_WINDOW_WIDTH,
                                static_cast<double>(workArea.cy) / LARGEST_WINDOW_HEIGHT);
    // In thousandths, down, so that rounding never makes a window a pixel
    // larger than the area.
    return fit >= 1.0 ? 1.0 : std::floor(fit * 1000.0) / 1000.0;
}

void CScreenArea::FitToPrimaryScreen()
{
    // Set first, so that a failed query leaves the scale at 1.
    CWindowScale::Set(1.0);
    RECT workArea;
    if (SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0)) {
        const CRect area(workArea);
        CWindowScale::Set(FitScale(CSize(area.Width(), area.Height())));
    }
    // Centres on the full screen size, not the work area.
    CentreOn(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}
