// The supplier directory: its search button (normal, pressed and lit, one
// above the other) and the placeholder a card shows until its banner comes.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// Draws three 22-pixel rows into one 68 x 66 strip, in the order the states array gives them:
// normal at 0, pressed at 22 and lit at 44.
void DrawSearchButton(CDC& dc)
{
    CArtCanvas canvas(68, 66, PAL_FRAME_BACKGROUND);
    const CArtText font("Tahoma Bold", 11);
    const CArtCoverage text = font.Line("Search");
    const EFaceState states[] = {EFaceState::Normal, EFaceState::Pressed, EFaceState::Hover};
    for (int row = 0; row < 3; ++row) {
        // Each face runs from top + 2 to top + 20 and is 64 wide, so an 18-pixel face sits inside
        // its 22-pixel row.
        const double top = 22.0 * row;
        CButtonFace::Draw(canvas, 0, top + 2, 64, top + 20, 4, states[row]);
        // Only the pressed row moves the glass and the word one pixel right and down.
        const int shift = row == 1 ? 1 : 0;
        canvas.Fill(CArtShape::Circle(10 + shift, top + 10 + shift, 4), PAL_NAVY);
        canvas.Fill(CArtShape::Circle(10 + shift, top + 10 + shift, 2.6), PAL_PALE_CYAN);
        canvas.Fill(CArtShape::Stroke({{13.0 + shift, top + 13 + shift}, {16.5 + shift, top + 16.5 + shift}}, 2),
                    PAL_NAVY);
        // Centres the word in the 18-pixel face. With text 13 high, row 1 puts it at 22 + 2 + 2 +
        // 1 = 27, because (18 - 13) / 2 is 2 in integer division.
        DrawArtText(canvas, text, 21 + shift, static_cast<int>(top) + 2 + (18 - text.height) / 2 + shift,
                    CArtPaint(PAL_NAVY));
    }
    canvas.DrawTo(dc);
}

// A framed pale panel with a picture mark where the banner goes.
void DrawBannerPlaceholder(CDC& dc)
{
    CArtCanvas canvas(140, 72, PAL_STEEL_LIGHT);
    // The full dark rectangle followed by a gradient one pixel in leaves a one-pixel frame.
    canvas.Fill(CArtShape::Rect(0, 0, 140, 72), PAL_STEEL_DARK);
    canvas.Fill(CArtShape::Rect(1, 1, 139, 71), CArtPaint::Vertical(1, 71, PAL_WHITE, PAL_PALE_CYAN));
    canvas.Fill(CArtShape::RoundRect(50, 18, 90, 54, 3), PAL_STEEL_BLUE);
    canvas.Fill(CArtShape::Polygon({{54, 50}, {65, 34}, {73, 44}, {78, 38}, {86, 50}}), PAL_WHITE);
    canvas.Fill(CArtShape::Circle(81, 27, 3), PAL_GOLD);
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(801, 68, 66, BitmapKind::Opaque, "directory search button: normal, pressed, lit", DrawSearchButton);
ORVANTA_BITMAP(803, 140, 72, BitmapKind::Opaque, "banner placeholder", DrawBannerPlaceholder);
