// Ticks that lists draw over their rows.

#include "resources/bitmaps/BitmapRecipe.h"

namespace {

// A navy tick, two pixels thick, on nothing: 14 x 10.
void DrawListTick(CDC& dc)
{
    CPen pen(PS_SOLID, 1, RGB(24, 44, 104));
    CPen* old = dc.SelectObject(&pen);
    for (int t = 0; t < 2; ++t) {
        dc.MoveTo(1, 4 + t);
        dc.LineTo(5, 8 + t);
        dc.LineTo(13, 0 + t);
    }
    dc.SetPixel(13, 1, RGB(24, 44, 104));
    dc.SelectObject(old);
}

} // namespace

ORVANTA_BITMAP(466, 14, 10, BitmapKind::SpriteImage, "list tick", DrawListTick);
ORVANTA_BITMAP(465, 14, 10, BitmapKind::SpriteMask, "mask of list tick 466", DrawListTick);
