/*
 * Draws the shared decorations straight onto a canvas: gold interlocking rings, soft light spots
 * and a shadowed round frame. The frame's inner clip comes from MedallionInside, so the picture
 * and the frame share one radius rule.
 */
#include "resources/bitmaps/CArtMotifs.h"

#include "resources/bitmaps/BitmapPalette.h"

namespace {

constexpr double RIM = 3.5;

} // namespace

void CArtMotifs::Rings(CArtCanvas& canvas, double cx, double cy, double radius, double thickness)
{
    // The two centres sit 0.62 radius either side of cx. With radius 10 they are 12.4 apart, so
    // the rings overlap.
    double offset = radius * 0.62;
    CArtShape left = CArtShape::Circle(cx - offset, cy, radius).Outline(thickness);
    CArtShape right = CArtShape::Circle(cx + offset, cy, radius).Outline(thickness);
    CArtPaint gold = CArtPaint::Linear(cx - radius, cy - radius, cx + radius, cy + radius,
                                       {{0, RGB(255, 236, 168)}, {0.45, PAL_GOLD}, {1, RGB(176, 120, 40)}});
    const COLORREF edge = RGB(128, 86, 30);
    // The dark edge is the ring grown by 0.8 pixel and filled first, so a thin rim shows around
    // the gold.
    canvas.Fill(left.Inflated(0.8), edge);
    canvas.Fill(left, gold);
    canvas.Fill(right.Inflated(0.8), edge);
    canvas.Fill(right, gold);
    // The left ring passes over the right one at the top crossing.
    CArtShape crossing = CArtShape::Rect(cx - thickness * 2, cy - radius * 1.2, cx + thickness * 2, cy);
    canvas.Fill(left.Inflated(0.8).Intersect(crossing), edge);
    canvas.Fill(left.Intersect(crossing), gold);
    // A glint on each ring.
    canvas.FillSoft(CArtShape::Circle(cx - offset - radius * 0.55, cy - radius * 0.55, thickness * 0.35), PAL_WHITE,
                    thickness * 0.6, 0.9);
    canvas.FillSoft(CArtShape::Circle(cx + offset + radius * 0.5, cy - radius * 0.6, thickness * 0.3), PAL_WHITE,
                    thickness * 0.6, 0.8);
}

void CArtMotifs::Glow(CArtCanvas& canvas, double cx, double cy, double radius, COLORREF colour, double opacity)
{
    canvas.FillSoft(CArtShape::Circle(cx, cy, radius * 0.6), colour, radius * 0.8, opacity);
}

void CArtMotifs::Medallion(CArtCanvas& canvas, double cx, double cy, double radius, const CArtPaint& fill)
{
    // The shadow is offset 1 right and 3 down. Between radius - 0.5 and radius - RIM, a 3-pixel
    // white band remains around the fill.
    canvas.FillSoft(CArtShape::Circle(cx + 1, cy + 3, radius), RGB(70, 92, 138), 7, 0.35);
    canvas.Fill(CArtShape::Circle(cx, cy, radius + 0.5), RGB(150, 174, 214));
    canvas.Fill(CArtShape::Circle(cx, cy, radius - 0.5), PAL_WHITE);
    canvas.Fill(MedallionInside(cx, cy, radius), fill);
}

CArtShape CArtMotifs::MedallionInside(double cx, double cy, double radius)
{
    return CArtShape::Circle(cx, cy, radius - RIM);
}
