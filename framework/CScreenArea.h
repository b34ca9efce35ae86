#pragma once
// Where the 780 x 560 screens stand on the desktop. Every screen opens at
// the origin and popups centre on the area; a screen the user drags moves
// the origin while tracking is on. Wherever that puts a window, it is kept
// inside the desktop's work area, so its top band with the tool bar can
// always be reached (the windows have no frame of their own to drag).
// Where the desktop's scale would make the area larger than the work area,
// every window is drawn at the largest scale that fits (CWindowScale).

constexpr int SCREEN_AREA_WIDTH = 780;
constexpr int SCREEN_AREA_HEIGHT = 560;

extern int g_WindowOriginX;
extern int g_WindowOriginY;
extern bool g_TrackScreenMoves; // a moved screen records its position

#include "platform/types/WinTypes.h"

class CScreenArea {
public:
    // Centres the area on a desktop of this size (integer halves, so the
    // origin may be negative on a desktop smaller than the area).
    static void CentreOn(int desktopWidth, int desktopHeight);
    // Where a window of this size that wants to stand at wanted stands in
    // the work area: moved in as far as it must to lie wholly inside; on an
    // axis where it is larger than the area, at the area's left or top edge.
    static CPoint KeepInside(CPoint wanted, CSize window, const CRect& workArea);
    // KeepInside the primary screen's work area (wanted when it is unknown).
    static CPoint KeepOnScreen(CPoint wanted, CSize window);
    // The scale the windows are drawn at on a work area of this size (the
    // desktop's pixels): 1 where the screens fit, else the largest that
    // fits them, so every control, the close button included, is on it.
    static double FitScale(CSize workArea);
    // Decides the scale once at start from the primary screen's work area,
    // before any window exists, and centres the area on the screen.
    static void FitToPrimaryScreen();
};
