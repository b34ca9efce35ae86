#pragma once
// Joined one-pixel lines with the pen selected in the DC, GDI style (the
// last point itself is left out).

#include "platform/gdi/CDC.h"

#include <initializer_list>

inline void DrawPolyline(CDC* dc, std::initializer_list<CPoint> points)
{
    auto p = points.begin();
    if (p == points.end())
        return;
    dc->MoveTo(*p);
    for (++p; p != points.end(); ++p)
        dc->LineTo(*p);
}
