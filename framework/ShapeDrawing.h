#pragma once
// Boxes, lines and one-line labels: the drawing steps screens share.

#include "platform/gdi/CDC.h"

#include <initializer_list>

class CFont;

namespace ShapeDrawing {

// A rectangle with a 1-pixel black edge and a fill.
void DrawBox(CDC* dc, const CRect& rect, COLORREF fill);
// A 1-pixel line through the points.
void DrawLine(CDC* dc, COLORREF colour, std::initializer_list<CPoint> points);
// One line of text, transparent, in the rectangle.
void DrawLabel(CDC* dc, const CString& text, CRect rect, CFont& font, COLORREF colour, UINT format);

} // namespace ShapeDrawing
