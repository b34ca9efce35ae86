#pragma once
// Where the 780 x 560 screens stand on the desktop. Every screen opens at
// the origin and popups centre on the area; a screen the user drags moves
// the origin while tracking is on. Wherever that puts a window, it is kept
// inside the desktop's work area, so its top band with the tool bar can
// always be reached (the windows have no frame of their own to drag).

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
};
