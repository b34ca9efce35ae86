#pragma once
// Where the 780 x 560 screens stand on the desktop. Every screen opens at
// the origin and popups centre on the area; a screen the user drags moves
// the origin while tracking is on. Wherever that puts a window, it is kept
// inside the desktop's work area, so its top band with the tool bar can
// always be reached (the windows have no frame of their own to drag).
// Where the desktop's scale would make the largest window larger than the
// work area, every window is drawn at the largest scale that fits it
// (CWindowScale).

constexpr int SCREEN_AREA_WIDTH = 780;
constexpr int SCREEN_AREA_HEIGHT = 560;

// The largest window the planner shows, which the scale is fitted to: the
// screens are the widest, Compose Order Of Service (586 x 566) the tallest.
// A popup larger than this is a programming error (a debug build stops).
constexpr int LARGEST_WINDOW_WIDTH = SCREEN_AREA_WIDTH;
constexpr int LARGEST_WINDOW_HEIGHT = 566;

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
    // KeepOnScreen for a popup, which is never larger than the largest window.
    static CPoint KeepPopupOnScreen(CPoint wanted, CSize window);
    // The scale the windows are drawn at on a work area of this size (the
    // desktop's pixels): 1 where the largest window fits, else the largest
    // scale that fits it, so every control of every window, the close
    // buttons included, is on it.
    static double FitScale(CSize workArea);
    // Decides the scale once at start from the primary screen's work area,
    // before any window exists, and centres the area on the screen.
    static void FitToPrimaryScreen();
};
