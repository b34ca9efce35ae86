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

// The closed outline through the four corners, with the pen selected in the
// DC; the closing LineTo leaves out the start point, so every corner is drawn.
inline void DrawOutline(CDC* dc, int left, int top, int right, int bottom)
{
    DrawPolyline(dc, {CPoint(left, top), CPoint(right, top), CPoint(right, bottom), CPoint(left, bottom),
                      CPoint(left, top)});
}

// The 2-pixel black frame of a list's selected row: from the top edge one
// pixel down, round the right and bottom, back up the left edge to the top.
inline void DrawSelectionFrame(CDC* dc, int left, int top, int right, int bottom)
{
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    DrawPolyline(dc, {CPoint(left, top + 1), CPoint(right, top + 1), CPoint(right, bottom), CPoint(left, bottom),
                      CPoint(left, top)});
    dc->SelectObject(old);
}
