// The seating plan: table tiles, seat diamonds in the meal-option colours,
// the tiles of a table being placed, the name-tag pointers, the panel's
// caption and icons, the work area with its meal key and the tool-bar
// strip. The floor plan's scroll arrows (646, 647) are the wedding party's.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// The meal options' colours as the printed key has them: 0 lavender
// (unspecified), then red, green and purple for the adult and again for the
// child options, which carry a dark centre mark.
const COLORREF kMealColours[4] = {RGB(194, 184, 224), RGB(255, 0, 0), RGB(90, 255, 90), RGB(154, 50, 188)};
COLORREF MealColour(int option) { return kMealColours[option <= 3 ? option : option - 3]; }
bool IsChildOption(int option) { return option >= 4; }

const COLORREF kDiamondEdge = RGB(60, 64, 96);
const COLORREF kTableEven = RGB(222, 196, 150);
const COLORREF kTableOdd = RGB(204, 174, 124);
const COLORREF kFloor = RGB(250, 250, 255);
const COLORREF kPanelBand = RGB(96, 108, 152);

CArtShape Diamond(double x, double size, double inset = 0)
{
    double c = size / 2.0;
    return CArtShape::Polygon({{x + c, inset}, {x + size - inset, c}, {x + c, size - inset}, {x + inset, c}});
}

// --- table tiles: an even and an odd cell, a light and a darker wood

void DrawTableTiles(CDC& dc, int cell)
{
    CArtCanvas canvas(2 * cell, cell, kTableEven);
    canvas.Fill(CArtShape::Rect(cell, 0, 2 * cell, cell), kTableOdd);
    canvas.DrawTo(dc);
}
void DrawTableTiles20(CDC& dc) { DrawTableTiles(dc, 20); }
void DrawTableTiles8(CDC& dc) { DrawTableTiles(dc, 8); }

// --- diamonds: three masks (plain seat, panel guest, lit seat) and the colours

void DrawDiamondMasks(CDC& dc)
{
    CArtCanvas canvas(56, 14, PAL_WHITE);
    canvas.Fill(Diamond(0, 14, 0.5), RGB(0, 0, 0));
    canvas.Fill(Diamond(14, 14, 0.5), RGB(0, 0, 0));
    canvas.Fill(Diamond(28, 14, 0), RGB(0, 0, 0));
    canvas.DrawCoveredTo(dc);
}

// One diamond at x: an edge, a fill and for a child option a centre mark; a
// lit diamond has a warm edge.
void PaintDiamond(CArtCanvas& canvas, double x, COLORREF fill, bool child, bool lit)
{
    canvas.Fill(Diamond(x, 14, 0.5), lit ? PAL_WARM_EDGE : kDiamondEdge);
    canvas.Fill(Diamond(x, 14, 2.0), fill);
    if (child)
        canvas.Fill(CArtShape::Rect(x + 5.5, 5.5, x + 8.5, 8.5), RGB(20, 20, 20));
}

void DrawDiamonds(CDC& dc)
{
    CArtCanvas canvas(224, 14, RGB(0, 0, 0));
    PaintDiamond(canvas, 0, PAL_WHITE, false, false);
    PaintDiamond(canvas, 14, PAL_WARM_TOP, false, true);
    for (int option = 0; option <= 6; ++option) {
        PaintDiamond(canvas, 28 * option + 28, MealColour(option), IsChildOption(option), false);
        PaintDiamond(canvas, 28 * option + 42, MealColour(option), IsChildOption(option), true);
    }
    canvas.DrawCoveredTo(dc);
}

// Zoomed-out seats: a 5 x 5 square per option, child options with a dark dot.
void DrawZoomedSeats(CDC& dc)
{
    for (int option = 0; option <= 6; ++option) {
        dc.FillSolidRect(5 * option, 0, 5, 5, MealColour(option));
        if (IsChildOption(option))
            dc.FillSolidRect(5 * option + 2, 2, 1, 1, RGB(20, 20, 20));
    }
}

// --- a table being placed: free, over a seat cell, over an occupied seat,
// --- over another table (even, odd)

void DrawPlacingTiles(CDC& dc)
{
    const COLORREF fills[5] = {RGB(170, 220, 170), RGB(240, 220, 130), RGB(235, 90, 80), RGB(235, 130, 120),
                               RGB(215, 105, 95)};
    for (int state = 0; state < 5; ++state) {
        dc.FillSolidRect(20 * state, 0, 20, 20, RGB(120, 120, 140));
        dc.FillSolidRect(20 * state + 1, 1, 18, 18, fills[state]);
    }
}

// --- name-tag pointers: right (x 0), down (x 9, rows 0-8), up (x 9, rows
// --- 9-17) and left (x 27)

void DrawPointers(CDC& dc, COLORREF colour)
{
    CArtCanvas canvas(36, 18, RGB(0, 0, 0));
    canvas.Fill(CArtShape::Polygon({{0, 2}, {9, 9}, {0, 16}}), colour);          // points right, towards the seat
    canvas.Fill(CArtShape::Polygon({{11, 0}, {25, 0}, {18, 9}}), colour);         // points down
    canvas.Fill(CArtShape::Polygon({{18, 9}, {25, 18}, {11, 18}}), colour);       // points up
    canvas.Fill(CArtShape::Polygon({{36, 2}, {27, 9}, {36, 16}}), colour);        // points left
    canvas.DrawCoveredTo(dc);
}
void DrawPointerColours(CDC& dc) { DrawPointers(dc, RGB(200, 219, 234)); }

// --- the zoomed-out panel's caption and row icons

void DrawDetailsCaption(CDC& dc)
{
    // On the panel's caption band of the work area (884).
    CArtCanvas canvas(147, 16, kPanelBand);
    CArtText font("Tahoma Bold", 12);
    DrawArtText(canvas, font.Line("TABLE DETAILS"), 2, 1, PAL_WHITE, PAL_NAVY);
    canvas.DrawTo(dc);
}

void DrawPanelIcons(CDC& dc)
{
    CArtCanvas canvas(24, 14, RGB(245, 237, 255));
    // A guest: head and shoulders.
    canvas.Fill(CArtShape::Circle(6, 4, 2.6), PAL_NAVY_SOFT);
    canvas.Fill(CArtShape::RoundRect(1.5, 8, 10.5, 13.5, 3), PAL_NAVY_SOFT);
    // A table: a top on two legs.
    canvas.Fill(CArtShape::Rect(12.5, 4, 23.5, 7), kTableOdd);
    canvas.Fill(CArtShape::Rect(14, 7, 15.5, 13), PAL_NAVY_SOFT);
    canvas.Fill(CArtShape::Rect(20.5, 7, 22, 13), PAL_NAVY_SOFT);
    canvas.DrawTo(dc);
}

// --- the work area: the band for the table name and counts, the floor,
// --- the meal key below it and the panel on the right

constexpr int kFloorLeft = 2;   // window x 33
constexpr int kFloorTop = 26;   // window y 118
constexpr int kFloorRight = 537; // window x 568
constexpr int kFloorBottom = 415; // window y 507

void DrawWorkArea(CDC& dc)
{
    CArtCanvas canvas(715, 444, RGB(157, 169, 202));
    canvas.Fill(CArtShape::RoundRect(0, 0, 539, 444, 4), kPanelBand);
    canvas.Fill(CArtShape::Rect(kFloorLeft, kFloorTop, kFloorRight, kFloorBottom), kFloor);
    // The panel on the right, with its caption where the zoomed-out one goes.
    canvas.Fill(CArtShape::RoundRect(543, 0, 713, 444, 4), kPanelBand);
    canvas.Fill(CArtShape::Rect(545, 33, 711, 415), RGB(228, 222, 240));
    CArtText caption("Tahoma Bold", 12);
    DrawArtText(canvas, caption.Line("GUEST LIST"), 555, 9, PAL_WHITE, PAL_NAVY);
    // The meal key: the seven option diamonds with their names.
    const char* const names[7] = {"Unspecified", "Adult Main", "Adult Veg.", "Adult Spec.",
                                  "Child Main", "Child Veg.", "Child Spec."};
    CArtText small("Tahoma", 9);
    CArtText heading("Tahoma Bold", 10);
    DrawArtText(canvas, heading.Line("Meal key:"), 6, 424, PAL_WHITE);
    for (int option = 0; option <= 6; ++option) {
        double x = 62 + 68 * option;
        canvas.Fill(Diamond(x, 12, 0.5).Moved(0, 419), kDiamondEdge);
        canvas.Fill(Diamond(x, 12, 2).Moved(0, 419), MealColour(option));
        if (IsChildOption(option))
            canvas.Fill(CArtShape::Rect(x + 4.5, 423.5, x + 7.5, 426.5), RGB(20, 20, 20));
        DrawArtText(canvas, small.Line(names[option]), static_cast<int>(x) + 14, 425, PAL_WHITE);
    }
    canvas.DrawTo(dc);
}

// --- the tool-bar strip: nine 30-pixel icons (add table, unused, clear all,
// --- centre view, next, previous, zoom in, zoom out, rename)

void DrawTableTop(CArtCanvas& canvas, double x, double top, double width, COLORREF ink)
{
    canvas.Fill(CArtShape::RoundRect(x, top, x + width, top + 8, 1.5), ink);
    canvas.Fill(CArtShape::RoundRect(x + 1, top + 1, x + width - 1, top + 7, 1), kTableEven);
}

void DrawToolStrip(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(270, 19, PAL_CAPTION_BAR);
    const COLORREF ink = state == EFaceState::Hover ? PAL_WARM_EDGE : PAL_NAVY;
    const COLORREF accent = state == EFaceState::Hover ? PAL_WARM_DEEP : RGB(38, 140, 64);
    // Add table: a table with a plus.
    DrawTableTop(canvas, 1, 7, 16, ink);
    canvas.Fill(CArtShape::Rect(19, 8.5, 27, 10.5), accent);
    canvas.Fill(CArtShape::Rect(22, 5.5, 24, 13.5), accent);
    // Clear all: two tables crossed out.
    DrawTableTop(canvas, 61, 3, 12, ink);
    DrawTableTop(canvas, 75, 9, 12, ink);
    canvas.Fill(CArtShape::Stroke({{64, 2}, {86, 17}}, 2.2), PAL_CORAL);
    // Centre view: cross hairs.
    canvas.Fill(CArtShape::Circle(100, 9.5, 6).Outline(1.6), ink);
    canvas.Fill(CArtShape::Rect(99.2, 1.5, 100.8, 17.5), ink);
    canvas.Fill(CArtShape::Rect(92, 8.7, 108, 10.3), ink);
    // Next and previous: a table with an arrow.
    DrawTableTop(canvas, 121, 5, 12, ink);
    canvas.Fill(CArtShape::Polygon({{136, 5}, {145, 9.5}, {136, 14}}), accent);
    DrawTableTop(canvas, 164, 5, 12, ink);
    canvas.Fill(CArtShape::Polygon({{161, 5}, {152, 9.5}, {161, 14}}), accent);
    // Zoom in and zoom out: a lens with a plus or a minus.
    for (int k = 0; k < 2; ++k) {
        double x = 180 + 30 * k;
        canvas.Fill(CArtShape::Circle(x + 11, 8, 6).Outline(1.8), ink);
        canvas.Fill(CArtShape::Stroke({{x + 15.5, 12.5}, {x + 22, 18}}, 2.6), ink);
        canvas.Fill(CArtShape::Rect(x + 8, 7.2, x + 14, 8.8), accent);
        if (k == 0)
            canvas.Fill(CArtShape::Rect(x + 10.2, 5, x + 11.8, 11), accent);
    }
    // Rename: a name tag with a pencil.
    canvas.Fill(CArtShape::RoundRect(242, 5, 258, 15, 2), ink);
    canvas.Fill(CArtShape::RoundRect(243, 6, 257, 14, 1.5), PAL_WHITE);
    canvas.Fill(CArtShape::Rect(245, 9, 253, 10), ink);
    canvas.Fill(CArtShape::Rect(245, 11, 250, 12), ink);
    canvas.Fill(CArtShape::Stroke({{254, 15}, {262, 4}}, 3.0), ink);
    canvas.Fill(CArtShape::Stroke({{254.6, 14.2}, {261.4, 4.8}}, 1.2), PAL_GOLD);
    canvas.DrawCoveredTo(dc);
}
void DrawToolStripNormal(CDC& dc) { DrawToolStrip(dc, EFaceState::Normal); }
void DrawToolStripHover(CDC& dc) { DrawToolStrip(dc, EFaceState::Hover); }

} // namespace

ORVANTA_BITMAP(630, 40, 20, BitmapKind::Opaque, "seating table cells, even and odd", DrawTableTiles20);
ORVANTA_BITMAP(653, 16, 8, BitmapKind::Opaque, "seating table cells zoomed out", DrawTableTiles8);
ORVANTA_BITMAP(640, 56, 14, BitmapKind::SpriteMask, "seat diamond masks: seat, panel, lit", DrawDiamondMasks);
ORVANTA_BITMAP(885, 224, 14, BitmapKind::SpriteImage, "seat diamonds: empty and the meal options", DrawDiamonds);
ORVANTA_BITMAP(886, 35, 5, BitmapKind::Opaque, "zoomed-out seats by meal option", DrawZoomedSeats);
ORVANTA_BITMAP(661, 100, 20, BitmapKind::Opaque, "cells of a table being placed", DrawPlacingTiles);
ORVANTA_BITMAP(633, 36, 18, BitmapKind::SpriteMask, "mask of name-tag pointers 634", DrawPointerColours);
ORVANTA_BITMAP(634, 36, 18, BitmapKind::SpriteImage, "name-tag pointers", DrawPointerColours);
ORVANTA_BITMAP(655, 147, 16, BitmapKind::Opaque, "table details caption", DrawDetailsCaption);
ORVANTA_BITMAP(656, 24, 14, BitmapKind::Opaque, "table details icons: guest, table", DrawPanelIcons);
ORVANTA_BITMAP(884, 715, 444, BitmapKind::Opaque, "seating plan work area with the meal key", DrawWorkArea);
ORVANTA_BITMAP(849, 270, 19, BitmapKind::SpriteImage, "seating plan tool strip", DrawToolStripNormal);
ORVANTA_BITMAP(669, 270, 19, BitmapKind::SpriteMask, "mask of seating tool strip 849", DrawToolStripNormal);
ORVANTA_BITMAP(850, 270, 19, BitmapKind::SpriteImage, "seating plan tool strip, lit", DrawToolStripHover);
ORVANTA_BITMAP(667, 270, 19, BitmapKind::SpriteMask, "mask of seating tool strip 850", DrawToolStripHover);
