#pragma once
// The scale the windows are drawn at, over the desktop's own. Where the
// desktop's scale would make the windows larger than the screen, the
// program draws them smaller: a window's pixel (the pixels the code lays
// out, places and hit-tests in) is then this many of the desktop's. Set
// once at start, before any window exists; 1 unless set. Every position
// and size the window layer gives or takes is in the windows' pixels.

#include "platform/types/WinTypes.h"

class CWindowScale {
public:
    static void Set(double scale);
    static double Get();

    // A window's pixels to the desktop's, to the nearest.
    static int ToDesktop(int pixels);
    // The desktop's pixels to a window's: the one that covers them.
    static int ToWindow(int desktopPixels);
    static CPoint ToWindow(CPoint desktopPoint);
    // A desktop rectangle to the window's pixels that lie wholly inside it.
    static CRect InsideToWindow(const CRect& desktopRect);
};
