// The eight scroll arrows of the charts that scroll by buttons (the wedding
// party, the seating plan): a strip of 20 x 20 cells, arrow k at x 20k,
// turning clockwise from up-left (0) to left (7). 647 is the picture and
// 646 its mask.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtCanvas.h"

#include <cmath>

namespace {

constexpr int CELL = 20;
constexpr int ARROWS = 8;

// Directions of the eight cells, as (x, y) steps.
const int DIRECTIONS[ARROWS][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

CArtShape Arrow(double cx, double cy, double dx, double dy)
{
    const double length = std::hypot(dx, dy);
    dx /= length;
    dy /= length;
    auto at = [&](double along, double across) {
        return CArtPoint{cx + along * dx - across * dy, cy + along * dy + across * dx};
    };
    CArtShape head = CArtShape::Polygon({at(5.5, 0), at(0.5, -4.5), at(0.5, 4.5)});
    CArtShape shaft = CArtShape::Polygon({at(1, -1.6), at(1, 1.6), at(-5, 1.6), at(-5, -1.6)});
    return head.Union(shaft);
}

void DrawScrollArrows(CDC& dc)
{
    CArtCanvas canvas(CELL * ARROWS, CELL, PAL_WHITE);
    for (int k = 0; k < ARROWS; ++k) {
        const double cx = CELL * k + 10;
        const double cy = 10;
        canvas.Fill(CArtShape::Circle(cx, cy, 9.2), PAL_NAVY);
        canvas.Fill(CArtShape::Circle(cx, cy, 8), CArtPaint::Vertical(2, 18, PAL_STEEL_BLUE, PAL_STEEL_DARK));
        canvas.Fill(Arrow(cx, cy, DIRECTIONS[k][0], DIRECTIONS[k][1]), PAL_WHITE);
    }
    canvas.DrawCoveredTo(dc);
}

} // namespace

ORVANTA_BITMAP(647, 160, 20, BitmapKind::SpriteImage, "eight scroll arrows, up-left turning clockwise to left",
               DrawScrollArrows);
ORVANTA_BITMAP(646, 160, 20, BitmapKind::SpriteMask, "mask of the scroll arrows 647", DrawScrollArrows);
