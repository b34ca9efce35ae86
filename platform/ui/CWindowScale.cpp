/*
 * Holds the single process-wide window scale and converts positions between window and desktop
 * pixels. Every conversion returns its input untouched at scale 1.
 */
#include "platform/ui/CWindowScale.h"

#include <cmath>

namespace {

double g_scale = 1.0;

} // namespace

void CWindowScale::Set(double scale)
{
    // Any value outside (0, 1), such as 1.5, 0 or a negative one, becomes 1.
    g_scale = scale > 0.0 && scale < 1.0 ? scale : 1.0;
}

double CWindowScale::Get()
{
    return g_scale;
}

int CWindowScale::ToDesktop(int pixels)
{
    return g_scale == 1.0 ? pixels : static_cast<int>(std::lround(pixels * g_scale));
}

int CWindowScale::ToWindow(int desktopPixels)
{
    // This rounds down: at 0.75, desktop pixel 10 gives 10 / 0.75 = 13.33, so window pixel 13.
    return g_scale == 1.0 ? desktopPixels : static_cast<int>(std::floor(desktopPixels / g_scale));
}

CPoint CWindowScale::ToWindow(CPoint desktopPoint)
{
    return CPoint(ToWindow(desktopPoint.x), ToWindow(desktopPoint.y));
}

CRect CWindowScale::InsideToWindow(const CRect& desktopRect)
{
    if (g_scale == 1.0)
        return desktopRect;
    // Edges round inward. The 1e-9 keeps an exact multiple from moving by floating-point error: at
    // 0.5, left 3 gives exactly 6.
    auto up = [](int v) { return static_cast<int>(std::ceil(v / g_scale - 1e-9)); };
    auto down = [](int v) { return static_cast<int>(std::floor(v / g_scale + 1e-9)); };
    return CRect(up(desktopRect.left), up(desktopRect.top), down(desktopRect.right), down(desktopRect.bottom));
}
