// The summary sheet's pencil: the mark of a line that opens its popup.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtCanvas.h"
#include "resources/bitmaps/CArtShape.h"

namespace {

// A pencil lying from bottom left to top right, on the pale line strip.
void DrawPencil(CDC& dc)
{
    CArtCanvas canvas(12, 13, PAL_PALE_CYAN);
    CArtShape body = CArtShape::Stroke({{3.5, 9.5}, {10.5, 2.5}}, 3.2);
    canvas.Fill(body, PAL_GOLD);
    canvas.Fill(body.Outline(0.9), PAL_NAVY);
    canvas.Fill(CArtShape::Polygon({{0.8, 12.2}, {2.0, 8.4}, {4.6, 11.0}}), PAL_NAVY);
    canvas.Fill(CArtShape::Stroke({{9.2, 1.2}, {11.8, 3.8}}, 1.6), PAL_CORAL);
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(839, 12, 13, BitmapKind::Opaque, "summary pencil", DrawPencil);
