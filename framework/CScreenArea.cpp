#include "framework/CScreenArea.h"

int g_WindowOriginX = 0;
int g_WindowOriginY = 0;
bool g_TrackScreenMoves = false;

void CScreenArea::CentreOn(int desktopWidth, int desktopHeight)
{
    g_WindowOriginX = desktopWidth / 2 - SCREEN_AREA_WIDTH / 2;
    g_WindowOriginY = desktopHeight / 2 - SCREEN_AREA_HEIGHT / 2;
}
