// The elements' small bitmaps: ticks, the push-button skin, drop-down and
// spin arrows, separators, the scroll bar and the formatting bar.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// The check-box tick lies on the box's own fill.
void DrawCheckBoxTick(CDC& dc)
{
    CArtCanvas canvas(10, 11, PAL_INPUT_FILL);
    canvas.Fill(CArtShape::Stroke({{1.4, 5.6}, {4.0, 8.5}, {8.7, 1.8}}, 2.3), PAL_NAVY);
    canvas.DrawTo(dc);
}

// Push buttons: three 314-pixel strips (normal, lit, pressed) whose middles
// are the same from side to side, so any width up to 314 is cut from them.
void DrawPushButton(CDC& dc)
{
    CArtCanvas canvas(942, 22, PAL_FRAME_BACKGROUND);
    const EFaceState states[3] = {EFaceState::Normal, EFaceState::Hover, EFaceState::Pressed};
    for (int i = 0; i < 3; ++i)
        CButtonFace::Draw(canvas, 314 * i, 0, 314 * (i + 1), 22, 4, states[i]);
    canvas.DrawTo(dc);
}

// The drop-down's arrow button is drawn by the box over this canvas.
void DrawDropButtonCanvas(CDC& dc) { dc.FillSolidRect(0, 0, 17, 17, PAL_DROP_BUTTON); }

// The drop-down arrow: three full rows narrowing to a point, filling the
// outline the box draws round it.
void DrawDropArrow(CDC& dc)
{
    const char* rows[5] = {"xxxxxxx", "xxxxxxx", "xxxxxxx", ".xxxxx.", "..xxx.."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            if (rows[y][x] == 'x')
                dc.SetPixel(x, y, PAL_NAVY);
}

// Spin arrows: image and mask side by side in one bitmap (up image at x 1,
// up mask at x 8, down image at x 15, down mask at x 22, each 5 x 4).
void DrawSpinArrows(CDC& dc)
{
    dc.FillSolidRect(0, 0, 28, 4, RGB(0, 0, 0));
    dc.FillSolidRect(8, 0, 5, 4, PAL_WHITE);
    dc.FillSolidRect(22, 0, 5, 4, PAL_WHITE);
    const char* up[4] = {"..x..", ".xxx.", "xxxxx", "....."};
    const char* down[4] = {".....", "xxxxx", ".xxx.", "..x.."};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (up[y][x] == 'x') {
                dc.SetPixel(1 + x, y, PAL_NAVY);
                dc.SetPixel(8 + x, y, RGB(0, 0, 0));
            }
            if (down[y][x] == 'x') {
                dc.SetPixel(15 + x, y, PAL_NAVY);
                dc.SetPixel(22 + x, y, RGB(0, 0, 0));
            }
        }
    }
}

// Separators: an etched groove, dark then light.
void DrawHorizontalSeparator(CDC& dc)
{
    dc.FillSolidRect(0, 0, 800, 1, PAL_GROOVE_DARK);
    dc.FillSolidRect(0, 1, 800, 1, PAL_GROOVE_LIGHT);
}

void DrawVerticalSeparator(CDC& dc)
{
    dc.FillSolidRect(0, 0, 1, 800, PAL_GROOVE_DARK);
    dc.FillSolidRect(1, 0, 1, 800, PAL_GROOVE_LIGHT);
}

// Scroll-bar track: a groove lit from the right, the same all the way down;
// the second column is the lighter groove for pale panels.
void DrawTrackColumn(CDC& dc, int x0, COLORREF edge, COLORREF inner, COLORREF from, COLORREF to, COLORREF light)
{
    dc.FillSolidRect(x0, 0, 1, 461, edge);
    dc.FillSolidRect(x0 + 1, 0, 1, 461, inner);
    for (int i = 2; i < 19; ++i)
        dc.FillSolidRect(x0 + i, 0, 1, 461, MixColour(from, to, (i - 2) / 16.0));
    dc.FillSolidRect(x0 + 19, 0, 1, 461, light);
}

void DrawTrack(CDC& dc)
{
    DrawTrackColumn(dc, 0, RGB(112, 138, 182), RGB(154, 178, 216), RGB(188, 206, 233), RGB(214, 227, 246),
                    RGB(236, 243, 252));
    DrawTrackColumn(dc, 20, RGB(146, 172, 212), RGB(194, 214, 240), RGB(220, 235, 250), RGB(238, 247, 255),
                    PAL_WHITE);
}

// Thumb: a rounded steel-blue bar, rounded at both ends (the end cap is the
// last five rows).
void DrawThumb(CDC& dc)
{
    CArtCanvas canvas(17, 459, RGB(200, 214, 236));
    canvas.Fill(CArtShape::RoundRect(0, 0, 17, 459, 4), RGB(58, 84, 136));
    canvas.Fill(CArtShape::RoundRect(1, 1, 16, 458, 3),
                CArtPaint::Linear(1, 0, 16, 0,
                                  {{0, RGB(150, 178, 222)}, {0.35, RGB(204, 222, 248)}, {1, RGB(118, 148, 198)}}));
    canvas.DrawCoveredTo(dc);
}

// Formatting bar: five 21 x 17 tiles 23 pixels apart (bold, italic,
// underline, left, centre) on the bar's panel colour.
void DrawFormatGlyph(CArtCanvas& canvas, int tile, int x0, COLORREF ink)
{
    if (tile < 3) {
        const char* faces[3] = {"Arial Bold", "Arial Bold Italic", "Arial Bold"};
        const char* letters[3] = {"B", "I", "U"};
        CArtCoverage glyph = CArtText(faces[tile], 13).Line(letters[tile]);
        int x = x0 + (21 - glyph.width) / 2 + (tile == 1 ? 0 : 1);
        canvas.FillCoverage(glyph, x, (17 - glyph.height) / 2, ink);
        if (tile == 2)
            canvas.Fill(CArtShape::Rect(x0 + 6, 14, x0 + 15, 15), ink);
        return;
    }
    const int widths[4] = {11, 7, 11, 7};
    for (int i = 0; i < 4; ++i) {
        int left = tile == 3 ? x0 + 5 : x0 + 5 + (11 - widths[i]) / 2;
        canvas.Fill(CArtShape::Rect(left, 4 + 3 * i, left + widths[i], 5 + 3 * i), ink);
    }
}

void DrawFormatTiles(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(113, 17, PAL_INPUT_FILL);
    for (int tile = 0; tile < 5; ++tile) {
        int x0 = 23 * tile;
        CButtonFace::Draw(canvas, x0, 0, x0 + 21, 17, 3, state);
        DrawFormatGlyph(canvas, tile, x0, CButtonFace::Ink(state));
    }
    canvas.DrawTo(dc);
}

void DrawFormatNormal(CDC& dc) { DrawFormatTiles(dc, EFaceState::Normal); }
void DrawFormatPressed(CDC& dc) { DrawFormatTiles(dc, EFaceState::Pressed); }
void DrawFormatHover(CDC& dc) { DrawFormatTiles(dc, EFaceState::Hover); }

// Line-marker button: a ruled line with a marker, and its caption.
void DrawLineMarkerButton(CDC& dc)
{
    CArtCanvas canvas(85, 21, PAL_FRAME_BACKGROUND);
    CButtonFace::Draw(canvas, 0, 0, 85, 21, 4, EFaceState::Normal);
    canvas.Fill(CArtShape::Rect(5, 7, 17, 8), PAL_STEEL_DARK);
    canvas.Fill(CArtShape::Rect(5, 13, 17, 15), PAL_WARM_DEEP);
    canvas.Fill(CArtShape::Polygon({{17, 11}, {21, 14}, {17, 17}}), PAL_WARM_DEEP);
    CArtCoverage caption = CArtText("Tahoma Bold", 11).Line("Mark line");
    canvas.FillCoverage(caption, 25, (21 - caption.height) / 2, PAL_NAVY);
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(494, 10, 11, BitmapKind::Opaque, "check-box tick", DrawCheckBoxTick);
ORVANTA_BITMAP(1044, 942, 22, BitmapKind::Opaque, "push button: normal, lit, pressed", DrawPushButton);
ORVANTA_BITMAP(185, 17, 17, BitmapKind::Opaque, "drop-down button canvas", DrawDropButtonCanvas);
ORVANTA_BITMAP(184, 7, 5, BitmapKind::SpriteImage, "drop-down arrow", DrawDropArrow);
ORVANTA_BITMAP(183, 7, 5, BitmapKind::SpriteMask, "mask of drop-down arrow 184", DrawDropArrow);
ORVANTA_BITMAP(658, 28, 4, BitmapKind::Opaque, "spin arrows with masks", DrawSpinArrows);
ORVANTA_BITMAP(838, 800, 2, BitmapKind::Opaque, "separator, horizontal", DrawHorizontalSeparator);
ORVANTA_BITMAP(837, 2, 800, BitmapKind::Opaque, "separator, vertical", DrawVerticalSeparator);
ORVANTA_BITMAP(555, 40, 461, BitmapKind::Opaque, "scroll-bar tracks", DrawTrack);
ORVANTA_BITMAP(557, 17, 459, BitmapKind::SpriteImage, "scroll-bar thumb", DrawThumb);
ORVANTA_BITMAP(556, 17, 459, BitmapKind::SpriteMask, "mask of thumb 557", DrawThumb);
ORVANTA_BITMAP(707, 113, 17, BitmapKind::Opaque, "formatting buttons", DrawFormatNormal);
ORVANTA_BITMAP(706, 113, 17, BitmapKind::Opaque, "formatting buttons, pressed", DrawFormatPressed);
ORVANTA_BITMAP(705, 113, 17, BitmapKind::Opaque, "formatting buttons, lit", DrawFormatHover);
ORVANTA_BITMAP(708, 85, 21, BitmapKind::Opaque, "line-marker button", DrawLineMarkerButton);
