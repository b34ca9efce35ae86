// The check list: its tool buttons, the filter strip, timeline bars, the
// completion diamonds, the expand markers and the choice diamonds of its
// first-visit popup.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

#include <cmath>

namespace {

// Vertices run top, right, bottom, left, each r from the centre, so the diamond is 2r wide and 2r
// tall; DrawDiamondBox uses r 9 to fill a 19-high box.
CArtShape Diamond(double cx, double cy, double r)
{
    return CArtShape::Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}});
}

// Two strokes of the given width join opposite corners of a square of half-side r around the
// centre; Union makes them one shape, so one Fill paints both.
CArtShape Cross(double cx, double cy, double r, double width)
{
    return CArtShape::Stroke({{cx - r, cy - r}, {cx + r, cy + r}}, width)
        .Union(CArtShape::Stroke({{cx + r, cy - r}, {cx - r, cy + r}}, width));
}

CArtShape Tick(double cx, double cy, double width)
{
    return CArtShape::Stroke({{cx - 4, cy}, {cx - 1, cy + 3}, {cx + 4.5, cy - 3.5}}, width);
}

// Two bars of thickness width, each 2r long, centred on (cx, cy); the Add tool's 4.5 and 2.2 give
// a 9 x 9 plus.
CArtShape Plus(double cx, double cy, double r, double width)
{
    return CArtShape::Rect(cx - r, cy - width / 2, cx + r, cy + width / 2)
        .Union(CArtShape::Rect(cx - width / 2, cy - r, cx + width / 2, cy + r));
}

// A sheet of paper with ruled lines, its left edge at x.
CArtShape Sheet(double x, double top, double width, double height)
{
    return CArtShape::Rect(x, top, x + width, top + height);
}

// An ink rectangle under a white one inset by a pixel leaves a one-pixel border; rules start 3
// below the top and repeat every 2.5 while y < top + height - 2, so the Add page (top 3, height
// 13) gets rules at y 6, 8.5, 11 and 13.5.
void DrawPage(CArtCanvas& canvas, double x, double top, double width, double height, COLORREF ink)
{
    canvas.Fill(Sheet(x, top, width, height), ink);
    canvas.Fill(Sheet(x + 1, top + 1, width - 2, height - 2), PAL_WHITE);
    for (double y = top + 3; y < top + height - 2; y += 2.5)
        canvas.Fill(CArtShape::Rect(x + 2.5, y, x + width - 2.5, y + 1), ink, 0.55);
}

// The printer fits in 14 x 14 from (x, y): paper at the top, the rounded body from y + 5 to y +
// 11, then the output paper from y + 9, filled after the body so it lies over the body's lower
// edge.
void DrawPrinter(CArtCanvas& canvas, double x, double y, COLORREF ink)
{
    canvas.Fill(CArtShape::Rect(x + 3, y, x + 11, y + 5), ink);
    canvas.Fill(CArtShape::Rect(x + 4, y + 1, x + 10, y + 5), PAL_WHITE);
    canvas.Fill(CArtShape::RoundRect(x, y + 5, x + 14, y + 11, 1.5), ink);
    canvas.Fill(CArtShape::Rect(x + 3, y + 9, x + 11, y + 14), ink);
    canvas.Fill(CArtShape::Rect(x + 4, y + 10, x + 10, y + 13), PAL_WHITE);
    canvas.Fill(CArtShape::Rect(x + 11, y + 7, x + 12.5, y + 8), PAL_GOLD);
}

enum class ETool { Add, Edit, Delete, Print, PrintToFile };

// The glyph coordinates are fixed for a 19-high button, so w only widens the face. A disabled face
// draws the coloured parts in the ink colour instead.
void DrawTool(CDC& dc, int w, int h, ETool tool, EFaceState state)
{
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    COLORREF ink = CButtonFace::Ink(state);
    bool disabled = state == EFaceState::Disabled;
    switch (tool) {
    case ETool::Add:
        DrawPage(canvas, 6, 3, 12, 13, ink);
        canvas.Fill(Plus(22.5, 9.5, 4.5, 2.2), disabled ? ink : RGB(38, 140, 64));
        break;
    case ETool::Edit: {
        CArtShape pencil = CArtShape::Stroke({{7, 14}, {17, 4}}, 3.4);
        canvas.Fill(pencil, disabled ? ink : PAL_GOLD);
        // The pencil is filled gold first and its outline drawn over it in ink; the triangle at
        // the lower left is its point.
        canvas.Fill(pencil.Outline(1.0), ink);
        canvas.Fill(CArtShape::Polygon({{5, 16}, {6.2, 12.6}, {8.6, 15}}), ink);
        break;
    }
    case ETool::Delete:
        canvas.Fill(Cross(13, 9.5, 4.2, 2.6), disabled ? ink : PAL_CORAL);
        break;
    case ETool::Print:
        DrawPrinter(canvas, 4, 2.5, ink);
        break;
    case ETool::PrintToFile:
        DrawPrinter(canvas, 3, 2.5, ink);
        // The arrow from x 19 to 27 leads from the printer to a narrow page at x 28 to 36, inside
        // the 38-wide button.
        canvas.Fill(CArtShape::Polygon({{19, 8}, {23, 8}, {23, 5.5}, {27, 9.5}, {23, 13.5}, {23, 11}, {19, 11}}),
                    ink);
        DrawPage(canvas, 28, 3, 8, 13, ink);
        break;
    }
    canvas.DrawTo(dc);
}

void DrawAddNormal(CDC& dc) { DrawTool(dc, 31, 19, ETool::Add, EFaceState::Normal); }
void DrawAddHover(CDC& dc) { DrawTool(dc, 31, 19, ETool::Add, EFaceState::Hover); }
void DrawAddDisabled(CDC& dc) { DrawTool(dc, 31, 19, ETool::Add, EFaceState::Disabled); }
void DrawEditNormal(CDC& dc) { DrawTool(dc, 24, 19, ETool::Edit, EFaceState::Normal); }
void DrawEditHover(CDC& dc) { DrawTool(dc, 24, 19, ETool::Edit, EFaceState::Hover); }
void DrawEditDisabled(CDC& dc) { DrawTool(dc, 24, 19, ETool::Edit, EFaceState::Disabled); }
void DrawDeleteNormal(CDC& dc) { DrawTool(dc, 26, 19, ETool::Delete, EFaceState::Normal); }
void DrawDeleteHover(CDC& dc) { DrawTool(dc, 26, 19, ETool::Delete, EFaceState::Hover); }
void DrawDeleteDisabled(CDC& dc) { DrawTool(dc, 26, 19, ETool::Delete, EFaceState::Disabled); }
// Print and print-to-file have no disabled look.
void DrawPrintNormal(CDC& dc) { DrawTool(dc, 22, 19, ETool::Print, EFaceState::Normal); }
void DrawPrintHover(CDC& dc) { DrawTool(dc, 22, 19, ETool::Print, EFaceState::Hover); }
void DrawPrintToFileNormal(CDC& dc) { DrawTool(dc, 38, 19, ETool::PrintToFile, EFaceState::Normal); }
void DrawPrintToFileHover(CDC& dc) { DrawTool(dc, 38, 19, ETool::PrintToFile, EFaceState::Hover); }

// The filter's cycle icon: three quarters of a ring ending in an arrow head.
void DrawCycleIcon(CArtCanvas& canvas, double x, EFaceState state)
{
    CButtonFace::Draw(canvas, x, 0, x + 17, 17, 3, state);
    std::vector<CArtPoint> arc;
    const double pi = 3.14159265358979;
    // Nineteen points, 15 degrees apart on a 4.5-radius circle, start at the top and turn
    // clockwise on screen (y grows down) through right and bottom to the left, three quarters of a
    // turn; the head then sits on the arc's start, pointing right.
    for (int i = 0; i <= 18; ++i) {
        double angle = -pi / 2 + i * (1.5 * pi) / 18;
        arc.push_back({x + 8.5 + 4.5 * std::cos(angle), 8.5 + 4.5 * std::sin(angle)});
    }
    COLORREF ink = CButtonFace::Ink(state);
    canvas.Fill(CArtShape::Stroke(arc, 1.8), ink);
    canvas.Fill(CArtShape::Polygon({{x + 8.5, 1.2}, {x + 12.5, 4}, {x + 8.5, 6.8}}), ink);
}

void DrawFilterStrip(CDC& dc)
{
    // Each 124-wide block has its caption right-aligned at left + 104 and a normal icon from left
    // + 107 to left + 124; the third block ends at 372, where the pressed icon (372 to 389) and
    // hover icon (389 to 406) fill the strip exactly.
    CArtCanvas canvas(406, 17, PAL_CAPTION_BAR);
    CArtText font("Tahoma Bold", 11);
    const char* words[] = {"Filter All", "Filter Checked", "Filter Unchecked"};
    for (int i = 0; i < 3; ++i) {
        int left = 124 * i;
        CArtCoverage text = font.Line(words[i]);
        DrawArtText(canvas, text, left + 104 - text.width, (17 - text.height) / 2, CArtPaint(PAL_WHITE), PAL_NAVY);
        DrawCycleIcon(canvas, left + 107, EFaceState::Normal);
    }
    DrawCycleIcon(canvas, 372, EFaceState::Pressed);
    DrawCycleIcon(canvas, 389, EFaceState::Hover);
    canvas.DrawTo(dc);
}

// The timeline bar: an inset pale track, and the part that shows the time left.
void DrawBarEmpty(CDC& dc)
{
    CArtCanvas canvas(293, 15, PAL_STEEL_BLUE);
    canvas.Fill(CArtShape::Rect(0, 0, 293, 15), PAL_STEEL_DARK);
    // A one-pixel dark border around a pale vertical gradient.
    canvas.Fill(CArtShape::Rect(1, 1, 292, 14), CArtPaint::Vertical(1, 14, RGB(236, 242, 250), PAL_STEEL_LIGHT));
    canvas.DrawTo(dc);
}

void DrawBarFilled(CDC& dc)
{
    CArtCanvas canvas(293, 15, PAL_STEEL_BLUE);
    canvas.Fill(CArtShape::Rect(0, 0, 293, 15), PAL_STEEL_DARK);
    // The warm gradient runs to x 293, so this bar has no border column on its right, unlike the
    // empty bar.
    canvas.Fill(CArtShape::Rect(1, 1, 293, 14), CArtPaint::Vertical(1, 14, PAL_WARM_TOP, PAL_WARM_DEEP));
    canvas.DrawTo(dc);
}

void DrawDiamondBox(CDC& dc, int w, bool done)
{
    CArtCanvas canvas(w, 19, PAL_STEEL_BLUE);
    // The diamond sits 10 from the right edge: w = 23 gives cx 13 and a diamond over x 4 to 22,
    // leaving blank columns on the left, while w = 19 fills 0 to 18.
    double cx = w - 10;
    canvas.Fill(Diamond(cx, 9.5, 9), PAL_NAVY);
    // The smaller diamond leaves a 1.2-pixel navy rim.
    canvas.Fill(Diamond(cx, 9.5, 7.8), CArtPaint::Vertical(2, 17, PAL_WHITE, PAL_PALE_CYAN));
    if (done)
        canvas.Fill(Tick(cx, 9.5, 2.2), RGB(38, 140, 64));
    else
        canvas.Fill(Cross(cx, 9.5, 3, 2.2), PAL_CORAL);
    canvas.DrawTo(dc);
}

void DrawBoxOpen(CDC& dc) { DrawDiamondBox(dc, 23, false); }
void DrawBoxDone(CDC& dc) { DrawDiamondBox(dc, 19, true); }

// The expand marker: a small rounded square with a plus or a minus; the
// mask is the square alone.
void DrawMarker(CDC& dc, int glyph)
{
    CArtCanvas canvas(14, 14, PAL_WHITE);
    canvas.Fill(CArtShape::RoundRect(1, 1, 13, 13, 2), PAL_NAVY);
    canvas.Fill(CArtShape::RoundRect(2, 2, 12, 12, 1.5), CArtPaint::Vertical(2, 12, PAL_WHITE, PAL_STEEL_LIGHT));
    // A glyph of 0 draws no bar, giving the bare square for the mask; any non-zero value draws the
    // horizontal bar, and only a positive one adds the vertical bar.
    if (glyph != 0)
        canvas.Fill(CArtShape::Rect(4, 6.5, 10, 7.5), PAL_NAVY);
    if (glyph > 0)
        canvas.Fill(CArtShape::Rect(6.5, 4, 7.5, 10), PAL_NAVY);
    canvas.DrawCoveredTo(dc);
}

void DrawMarkerShape(CDC& dc) { DrawMarker(dc, 0); }
void DrawMarkerPlus(CDC& dc) { DrawMarker(dc, 1); }
void DrawMarkerMinus(CDC& dc) { DrawMarker(dc, -1); }

// The popup's two choices: a diamond with a dot (chosen), an empty one.
void DrawChoiceBoxes(CDC& dc)
{
    CArtCanvas canvas(24, 12, PAL_FRAME_BACKGROUND);
    for (int i = 0; i < 2; ++i) {
        // Two 12-wide cells centred at x 6 and 18; only the first gets the inner dot.
        double cx = 6 + 12 * i;
        canvas.Fill(Diamond(cx, 6, 5.8), PAL_NAVY);
        canvas.Fill(Diamond(cx, 6, 4.6), PAL_WHITE);
        if (i == 0)
            canvas.Fill(Diamond(cx, 6, 2.3), PAL_NAVY);
    }
    canvas.DrawTo(dc);
}

} // namespace

// Each registration's width and height repeat the canvas size its draw function builds.
ORVANTA_BITMAP(734, 31, 19, BitmapKind::Opaque, "add a check list item", DrawAddNormal);
ORVANTA_BITMAP(733, 31, 19, BitmapKind::Opaque, "add a check list item, lit", DrawAddHover);
ORVANTA_BITMAP(737, 31, 19, BitmapKind::Opaque, "add a check list item, disabled", DrawAddDisabled);
ORVANTA_BITMAP(399, 24, 19, BitmapKind::Opaque, "edit", DrawEditNormal);
ORVANTA_BITMAP(397, 24, 19, BitmapKind::Opaque, "edit, lit", DrawEditHover);
ORVANTA_BITMAP(400, 24, 19, BitmapKind::Opaque, "edit, disabled", DrawEditDisabled);
ORVANTA_BITMAP(405, 26, 19, BitmapKind::Opaque, "delete", DrawDeleteNormal);
ORVANTA_BITMAP(403, 26, 19, BitmapKind::Opaque, "delete, lit", DrawDeleteHover);
ORVANTA_BITMAP(406, 26, 19, BitmapKind::Opaque, "delete, disabled", DrawDeleteDisabled);
ORVANTA_BITMAP(860, 22, 19, BitmapKind::Opaque, "print", DrawPrintNormal);
ORVANTA_BITMAP(861, 22, 19, BitmapKind::Opaque, "print, lit", DrawPrintHover);
ORVANTA_BITMAP(898, 38, 19, BitmapKind::Opaque, "print to text file", DrawPrintToFileNormal);
ORVANTA_BITMAP(897, 38, 19, BitmapKind::Opaque, "print to text file, lit", DrawPrintToFileHover);
ORVANTA_BITMAP(743, 406, 17, BitmapKind::Opaque, "check list filter strip", DrawFilterStrip);
ORVANTA_BITMAP(847, 293, 15, BitmapKind::Opaque, "timeline bar, empty", DrawBarEmpty);
ORVANTA_BITMAP(855, 293, 15, BitmapKind::Opaque, "timeline bar, time left", DrawBarFilled);
ORVANTA_BITMAP(846, 23, 19, BitmapKind::Opaque, "open task: cross in a diamond", DrawBoxOpen);
ORVANTA_BITMAP(856, 19, 19, BitmapKind::Opaque, "completed task: tick in a diamond", DrawBoxDone);
// One mask, drawn from the bare square, serves both the plus and minus images.
ORVANTA_BITMAP(283, 14, 14, BitmapKind::SpriteMask, "mask of the expand markers 370 and 715", DrawMarkerShape);
ORVANTA_BITMAP(370, 14, 14, BitmapKind::SpriteImage, "expand marker: plus", DrawMarkerPlus);
ORVANTA_BITMAP(715, 14, 14, BitmapKind::SpriteImage, "contract marker: minus", DrawMarkerMinus);
ORVANTA_BITMAP(862, 24, 12, BitmapKind::Opaque, "choice diamonds: chosen, not chosen", DrawChoiceBoxes);
