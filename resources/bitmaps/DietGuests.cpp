// The guests popup of the dietary requirements: its four arrow buttons
// between the two lists.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// One arrow head pointing right (or left), its tip at x.
void Head(CArtCanvas& canvas, double x, double dir, COLORREF ink)
{
    canvas.Fill(CArtShape::Polygon({{x, 10}, {x - 6 * dir, 4}, {x - 6 * dir, 16}}), ink);
}

// Twelve 38 x 20 frames: all in, selected in, selected out, all out, each
// normal, hover and pressed.
void DrawArrowStrip(CDC& dc)
{
    CArtCanvas canvas(456, 20, PAL_WHITE);
    const EFaceState looks[3] = {EFaceState::Normal, EFaceState::Hover, EFaceState::Pressed};
    for (int button = 0; button < 4; ++button) {
        for (int look = 0; look < 3; ++look) {
            double x = 114.0 * button + 38.0 * look;
            CButtonFace::Draw(canvas, x, 0, x + 38, 20, 3, looks[look]);
            COLORREF ink = CButtonFace::Ink(looks[look]);
            bool right = button < 2;
            double dir = right ? 1 : -1;
            double tip = right ? x + 27 : x + 11;
            Head(canvas, tip, dir, ink);
            if (button == 0 || button == 3)
                Head(canvas, tip - 7 * dir, dir, ink); // a double head moves all
        }
    }
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(876, 456, 20, BitmapKind::Opaque, "arrow buttons of the dietary guests popup", DrawArrowStrip);
