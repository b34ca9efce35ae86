#pragma once
// Where the 780 x 560 screens stand on the desktop. Every screen opens at
// the origin and popups centre on the area; a screen the user drags moves
// the origin while tracking is on.

constexpr int SCREEN_AREA_WIDTH = 780;
constexpr int SCREEN_AREA_HEIGHT = 560;

extern int g_WindowOriginX;
extern int g_WindowOriginY;
extern bool g_TrackScreenMoves; // a moved screen records its position

class CScreenArea {
public:
    // Centres the area on a desktop of this size (integer halves, so the
    // origin may be negative on a desktop smaller than the area).
    static void CentreOn(int desktopWidth, int desktopHeight);
};
