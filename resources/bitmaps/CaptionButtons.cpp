// The caption buttons of every form.

#include "resources/bitmaps/BitmapRecipe.h"

namespace {

// A 19 x 19 button with cut corners and a white cross.
void DrawCloseButton(CDC& dc, COLORREF face, COLORREF edge)
{
    // Each edge starts one pixel past a corner and LineTo leaves out its end point, so the top
    // edge covers x 1 to 17 and the corners (0,0), (18,0), (18,18) and (0,18) stay unpainted,
    // which cuts them.
    CPen edgePen(PS_SOLID, 1, edge);
    CBrush faceBrush(face);
    CPen* oldPen = dc.SelectObject(&edgePen);
    CBrush* oldBrush = dc.SelectObject(&faceBrush);
    dc.MoveTo(1, 0);
    dc.LineTo(18, 0);
    dc.MoveTo(18, 1);
    dc.LineTo(18, 18);
    dc.MoveTo(17, 18);
    dc.LineTo(0, 18);
    dc.MoveTo(0, 17);
    dc.LineTo(0, 0);
    dc.FillSolidRect(1, 1, 17, 17, face);

    CPen cross(PS_SOLID, 1, RGB(255, 255, 255));
    dc.SelectObject(&cross);
    // The second pass repeats both diagonals one pixel to the right, so each stroke of the cross
    // is two pixels wide.
    for (int t = 0; t < 2; ++t) {
        dc.MoveTo(5 + t, 5);
        dc.LineTo(14 + t, 14);
        dc.MoveTo(13 + t, 5);
        dc.LineTo(4 + t, 14);
    }
    // The old pen and brush go back into the DC before the local pens and brush are destroyed.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void DrawCloseNormal(CDC& dc)
{
    DrawCloseButton(dc, RGB(144, 171, 212), RGB(40, 60, 110));
}

void DrawCloseHover(CDC& dc)
{
    DrawCloseButton(dc, RGB(214, 96, 64), RGB(120, 40, 24));
}

} // namespace

ORVANTA_BITMAP(426, 19, 19, BitmapKind::SpriteImage, "close button", DrawCloseNormal);
ORVANTA_BITMAP(424, 19, 19, BitmapKind::SpriteMask, "mask of close button 426", DrawCloseNormal);
ORVANTA_BITMAP(427, 19, 19, BitmapKind::SpriteImage, "close button, pointer over it", DrawCloseHover);
ORVANTA_BITMAP(425, 19, 19, BitmapKind::SpriteMask, "mask of close button 427", DrawCloseHover);
