// The bitmaps of the order of service, the vows and the invitation advice:
// the compose buttons, the bride's and groom's pictures on their plate,
// the switch between the two, and the slide arrows.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// A sheet with a pen across it.
void DrawSheetAndPen(CArtCanvas& canvas, double x, double w, double h, COLORREF ink, const CArtPaint& paper)
{
    const double cx = x + w / 2;
    const double cy = h / 2;
    CArtShape sheet = CArtShape::Rect(cx - 6, cy - 7, cx + 4, cy + 7);
    canvas.Fill(sheet, ink);
    canvas.Fill(sheet.Inflated(-1), paper);
    for (int i = 0; i < 3; ++i)
        canvas.Fill(CArtShape::Rect(cx - 4, cy - 4 + 3 * i, cx + 2, cy - 3 + 3 * i), ink);
    canvas.Fill(CArtShape::Stroke({{cx - 1, cy + 6}, {cx + 7, cy - 4}}, 2.4), ink);
}

void DrawCompose(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(25, 19, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, 25, 19, 4, state);
    DrawSheetAndPen(canvas, 0, 25, 19, CButtonFace::Ink(state), CButtonFace::Fill(0, 19, state));
    canvas.DrawTo(dc);
}

void DrawComposeNormal(CDC& dc) { DrawCompose(dc, EFaceState::Normal); }
void DrawComposeHover(CDC& dc) { DrawCompose(dc, EFaceState::Hover); }

// The vows' edit button: a face with a pen and two rings, drawn through masks.
void DrawVowsEdit(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(33, 19, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, 33, 19, 4, state);
    const COLORREF ink = CButtonFace::Ink(state);
    DrawSheetAndPen(canvas, 0, 20, 19, ink, CButtonFace::Fill(0, 19, state));
    canvas.Fill(CArtShape::Circle(23, 10, 3.6).Outline(1.3), ink);
    canvas.Fill(CArtShape::Circle(27.5, 10, 3.6).Outline(1.3), ink);
    canvas.DrawCoveredTo(dc);
}

void DrawVowsEditNormal(CDC& dc) { DrawVowsEdit(dc, EFaceState::Normal); }
void DrawVowsEditHover(CDC& dc) { DrawVowsEdit(dc, EFaceState::Hover); }
void DrawVowsEditDisabled(CDC& dc) { DrawVowsEdit(dc, EFaceState::Disabled); }

// The plate below the picture: a framed steel panel.
void DrawPlate(CDC& dc)
{
    CArtCanvas canvas(74, 183, PAL_FRAME_BACKGROUND);
    canvas.Fill(CArtShape::Rect(0, 0, 74, 183), PAL_STEEL_DARK);
    canvas.Fill(CArtShape::Rect(1, 1, 73, 182), CArtPaint::Vertical(0, 183, PAL_STEEL_LIGHT, PAL_STEEL_BLUE));
    canvas.DrawTo(dc);
}

// A tall figure: head, shoulders and a long body; the bride in a white gown
// with a veil, the groom in a dark suit with a white shirt.
void DrawFigure(CDC& dc, bool groom)
{
    CArtCanvas canvas(74, 288, PAL_PALE_CYAN);
    canvas.Fill(CArtShape::Rect(0, 0, 74, 288), CArtPaint::Vertical(0, 288, PAL_PALE_CYAN, PAL_STEEL_LIGHT));
    canvas.Fill(CArtShape::Rect(0, 0, 74, 288).Outline(2), PAL_STEEL_DARK);
    const COLORREF skin = RGB(238, 206, 178);
    if (groom) {
        canvas.Fill(CArtShape::Polygon({{14, 282}, {20, 86}, {54, 86}, {60, 282}}), PAL_NAVY);
        canvas.Fill(CArtShape::Polygon({{31, 86}, {37, 130}, {43, 86}}), PAL_WHITE);
        canvas.Fill(CArtShape::Polygon({{35, 90}, {37, 96}, {39, 90}}), PAL_CORAL);
        canvas.Fill(CArtShape::Ellipse(37, 62, 12, 15), skin);
        canvas.Fill(CArtShape::Ellipse(37, 51, 12, 6), RGB(88, 60, 40));
    } else {
        canvas.Fill(CArtShape::Ellipse(37, 70, 20, 34), PAL_WHITE, 0.6); // the veil
        canvas.Fill(CArtShape::Polygon({{8, 282}, {26, 96}, {48, 96}, {66, 282}}), PAL_WHITE);
        canvas.Fill(CArtShape::Polygon({{8, 282}, {26, 96}, {48, 96}, {66, 282}}).Outline(1), PAL_STEEL_BLUE);
        canvas.Fill(CArtShape::Ellipse(37, 64, 11, 14), skin);
        canvas.Fill(CArtShape::Ellipse(37, 53, 12, 6), RGB(150, 104, 52));
        canvas.Fill(CArtShape::Circle(37, 130, 7), PAL_CORAL);
        canvas.Fill(CArtShape::Circle(32, 134, 4), PAL_GOLD);
    }
    canvas.DrawTo(dc);
}

void DrawBride(CDC& dc) { DrawFigure(dc, false); }
void DrawGroom(CDC& dc) { DrawFigure(dc, true); }

// The switch: "Groom's Vows" in the left 115 pixels, "Bride's Vows" in the
// right 105.
void DrawSwitch(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(220, 23, PAL_FRAME_BACKGROUND);
    const char* captions[2] = {"Groom's Vows", "Bride's Vows"};
    const int left[2] = {0, 115};
    const int width[2] = {115, 105};
    for (int i = 0; i < 2; ++i) {
        CButtonFace::Draw(canvas, left[i], 0, left[i] + width[i], 23, 5, state);
        CArtCoverage words = CArtText("Tahoma Bold", 12).Line(captions[i]);
        canvas.FillCoverage(words, left[i] + (width[i] - words.width) / 2, (23 - words.height) / 2,
                            CButtonFace::Ink(state));
    }
    canvas.DrawTo(dc);
}

void DrawSwitchNormal(CDC& dc) { DrawSwitch(dc, EFaceState::Normal); }
void DrawSwitchPressed(CDC& dc) { DrawSwitch(dc, EFaceState::Pressed); }

// The slide arrows on the slide box's strip: previous, next, and both lit.
void DrawArrows(CDC& dc)
{
    CArtCanvas canvas(60, 19, RGB(236, 244, 252));
    for (int i = 0; i < 4; ++i) {
        const double cx = 15 * i + 7.5;
        const bool next = i % 2 == 1;
        const COLORREF ink = i >= 2 ? PAL_WARM_DEEP : PAL_NAVY;
        const double tip = next ? cx + 5 : cx - 5;
        const double base = next ? cx - 4 : cx + 4;
        canvas.Fill(CArtShape::Polygon({{base, 2.5}, {tip, 9.5}, {base, 16.5}}), ink);
    }
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(840, 25, 19, BitmapKind::Opaque, "compose the order of service", DrawComposeNormal);
ORVANTA_BITMAP(841, 25, 19, BitmapKind::Opaque, "compose the order of service, lit", DrawComposeHover);
ORVANTA_BITMAP(594, 33, 19, BitmapKind::SpriteImage, "edit your vows", DrawVowsEditNormal);
ORVANTA_BITMAP(592, 33, 19, BitmapKind::SpriteMask, "mask of edit your vows 594", DrawVowsEditNormal);
ORVANTA_BITMAP(595, 33, 19, BitmapKind::SpriteImage, "edit your vows, lit", DrawVowsEditHover);
ORVANTA_BITMAP(593, 33, 19, BitmapKind::SpriteMask, "mask of edit your vows 595", DrawVowsEditHover);
ORVANTA_BITMAP(625, 33, 19, BitmapKind::SpriteImage, "edit your vows, disabled", DrawVowsEditDisabled);
ORVANTA_BITMAP(624, 33, 19, BitmapKind::SpriteMask, "mask of edit your vows 625", DrawVowsEditDisabled);
ORVANTA_BITMAP(842, 74, 183, BitmapKind::Opaque, "plate below the vows picture", DrawPlate);
ORVANTA_BITMAP(710, 74, 288, BitmapKind::Opaque, "the bride, vows picture", DrawBride);
ORVANTA_BITMAP(711, 74, 288, BitmapKind::Opaque, "the groom, vows picture", DrawGroom);
ORVANTA_BITMAP(610, 220, 23, BitmapKind::Opaque, "vows switch: groom's, bride's", DrawSwitchNormal);
ORVANTA_BITMAP(611, 220, 23, BitmapKind::Opaque, "vows switch, pressed", DrawSwitchPressed);
ORVANTA_BITMAP(746, 60, 19, BitmapKind::Opaque, "slide arrows: previous, next, both lit", DrawArrows);
