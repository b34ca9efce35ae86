// Caption and tool-bar buttons: small faces on the caption bar with a navy
// glyph; the pointer lights them warm, a disabled button goes grey.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

#include <cmath>

namespace {

// The glyphs drawn on the caption faces.
enum class EGlyph { Close, Minimise, Back, Forward, Up, Home };

CArtShape Arrow(double cx, double cy, int dx, int dy)
{
    // An arrow pointing along (dx, dy): a head of 5 and a shaft of 3 pixels.
    auto at = [&](double along, double across) {
        // Maps (along, across) onto the direction (dx, dy), with across turned a quarter turn from
        // it. With dx=1, dy=0, at(5.5, 0) is (cx+5.5, cy). With dx=0, dy=-1, at(5.5, 0) is (cx,
        // cy-5.5).
        return CArtPoint{cx + along * dx - across * dy, cy + along * dy + across * dx};
    };
    CArtShape head = CArtShape::Polygon({at(5.5, 0), at(0, -5), at(0, 5)});
    // The shaft runs half a pixel into the head, so the union has no seam.
    CArtShape shaft = CArtShape::Polygon({at(0.5, -1.5), at(0.5, 1.5), at(-5, 1.5), at(-5, -1.5)});
    return head.Union(shaft);
}

CArtShape GlyphShape(EGlyph glyph, double w, double h)
{
    double cx = w / 2;
    double cy = h / 2;
    switch (glyph) {
    case EGlyph::Close:
        return CArtShape::Stroke({{cx - 3.6, cy - 3.6}, {cx + 3.6, cy + 3.6}}, 2.2)
            .Union(CArtShape::Stroke({{cx + 3.6, cy - 3.6}, {cx - 3.6, cy + 3.6}}, 2.2));
    case EGlyph::Minimise:
        // Floored centres keep the 8 by 2 bar on whole pixels, below the middle.
        return CArtShape::Rect(std::floor(cx) - 4, std::floor(cy) + 2, std::floor(cx) + 4, std::floor(cy) + 4);
    case EGlyph::Back:
        // The half-pixel offsets centre the arrow on pixel centres across its width.
        return Arrow(cx + 0.5, std::floor(cy) + 0.5, -1, 0);
    case EGlyph::Forward:
        return Arrow(cx - 0.5, std::floor(cy) + 0.5, 1, 0);
    case EGlyph::Up:
        return Arrow(std::floor(cx) + 0.5, cy + 0.5, 0, -1);
    case EGlyph::Home: {
        double x = std::floor(cx);
        double y = std::floor(cy);
        CArtShape roof = CArtShape::Polygon({{x - 6.5, y + 0.5}, {x + 0.5, y - 6}, {x + 7.5, y + 0.5}});
        CArtShape body = CArtShape::Rect(x - 4, y, x + 5, y + 6);
        CArtShape door = CArtShape::Rect(x - 0.5, y + 2, x + 1.5, y + 6);
        // The door is cut from the body only, so the roof above it stays whole.
        return roof.Union(body.Minus(door));
    }
    }
    // A zero-size rectangle, reached only by an EGlyph value not handled above.
    return CArtShape::Rect(0, 0, 0, 0);
}

void DrawCaptionButton(CDC& dc, int w, int h, EGlyph glyph, EFaceState state)
{
    // The canvas starts in the caption bar colour, so the face's rounded corners blend into the
    // bar.
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    // The glyph is filled after the face, in the state's ink, so it sits on top.
    canvas.Fill(GlyphShape(glyph, w, h), CButtonFace::Ink(state));
    canvas.DrawTo(dc);
}

void DrawMinimiseNormal(CDC& dc) { DrawCaptionButton(dc, 19, 19, EGlyph::Minimise, EFaceState::Normal); }
void DrawMinimiseHover(CDC& dc) { DrawCaptionButton(dc, 19, 19, EGlyph::Minimise, EFaceState::Hover); }
void DrawBackNormal(CDC& dc) { DrawCaptionButton(dc, 18, 19, EGlyph::Back, EFaceState::Normal); }
void DrawBackHover(CDC& dc) { DrawCaptionButton(dc, 18, 19, EGlyph::Back, EFaceState::Hover); }
void DrawBackDisabled(CDC& dc) { DrawCaptionButton(dc, 18, 19, EGlyph::Back, EFaceState::Disabled); }
void DrawForwardNormal(CDC& dc) { DrawCaptionButton(dc, 18, 19, EGlyph::Forward, EFaceState::Normal); }
void DrawForwardHover(CDC& dc) { DrawCaptionButton(dc, 18, 19, EGlyph::Forward, EFaceState::Hover); }
void DrawForwardDisabled(CDC& dc) { DrawCaptionButton(dc, 18, 19, EGlyph::Forward, EFaceState::Disabled); }
void DrawUpNormal(CDC& dc) { DrawCaptionButton(dc, 18, 18, EGlyph::Up, EFaceState::Normal); }
void DrawUpHover(CDC& dc) { DrawCaptionButton(dc, 18, 18, EGlyph::Up, EFaceState::Hover); }
void DrawUpDisabled(CDC& dc) { DrawCaptionButton(dc, 18, 18, EGlyph::Up, EFaceState::Disabled); }
void DrawHomeNormal(CDC& dc) { DrawCaptionButton(dc, 19, 18, EGlyph::Home, EFaceState::Normal); }
void DrawHomeHover(CDC& dc) { DrawCaptionButton(dc, 19, 18, EGlyph::Home, EFaceState::Hover); }
void DrawHomeDisabled(CDC& dc) { DrawCaptionButton(dc, 19, 18, EGlyph::Home, EFaceState::Disabled); }

// Help: the yellow question mark, outlined in navy; lit, it glows.
void DrawHelp(CDC& dc, bool hover)
{
    CArtCanvas canvas(14, 20, PAL_CAPTION_BAR);
    // The glow is drawn first, so the mark covers it.
    if (hover)
        canvas.FillSoft(CArtShape::Circle(7, 10, 5), PAL_WARM_TOP, 8, 0.9);
    CArtCoverage mark = CArtText("Tahoma Bold", 20).Line("?");
    // Centred on the canvas and then one pixel to the right.
    int x = (14 - mark.width) / 2 + 1;
    int y = (20 - mark.height) / 2;
    // Stamps the mark at the eight neighbouring offsets in navy, which leaves a one-pixel outline
    // once the coloured mark covers the middle.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                canvas.FillCoverage(mark, x + dx, y + dy, PAL_NAVY);
    COLORREF top = hover ? RGB(255, 250, 170) : RGB(255, 236, 96);
    COLORREF bottom = hover ? RGB(255, 204, 64) : RGB(238, 176, 30);
    // The gradient runs from row 3 to row 17, and the rows outside it take its end colours.
    canvas.FillCoverage(mark, x, y, CArtPaint::Vertical(3, 17, top, bottom));
    canvas.DrawTo(dc);
}

void DrawHelpNormal(CDC& dc) { DrawHelp(dc, false); }
void DrawHelpHover(CDC& dc) { DrawHelp(dc, true); }

// Settings: a cog.
void DrawSettings(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(24, 18, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, 24, 18, 4, state);
    std::vector<CArtPoint> teeth;
    const double pi = 3.14159265358979;
    // 32 points, 11.25 degrees apart and offset by half a step. Indices are taken in pairs: pairs
    // 0-1, 4-5 and so on sit at 6.6, the others at 4.9. This gives 8 teeth with flat tops around
    // the centre (12, 9) of the 24 by 18 face.
    for (int i = 0; i < 32; ++i) {
        double angle = (i + 0.5) * pi / 16;
        double radius = (i / 2) % 2 == 0 ? 6.6 : 4.9;
        teeth.push_back({12 + radius * std::cos(angle), 9 + radius * std::sin(angle)});
    }
    // The hole is cut from the cog, so the face shows through it.
    canvas.Fill(CArtShape::Polygon(teeth).Minus(CArtShape::Circle(12, 9, 2.2)), CButtonFace::Ink(state));
    canvas.DrawTo(dc);
}

void DrawSettingsNormal(CDC& dc) { DrawSettings(dc, EFaceState::Normal); }
void DrawSettingsHover(CDC& dc) { DrawSettings(dc, EFaceState::Hover); }

// E-mail: an envelope sprite, white, warm when lit, grey when disabled.
void DrawEnvelope(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(21, 19, PAL_CAPTION_BAR);
    COLORREF edge = state == EFaceState::Disabled ? PAL_DISABLED_INK : PAL_NAVY;
    // The rounded rectangle in the edge colour, with the fill below inset by one pixel, leaves a
    // one-pixel border.
    canvas.Fill(CArtShape::RoundRect(1, 3, 20, 16, 1.5), edge);
    COLORREF top = state == EFaceState::Hover ? PAL_WARM_TOP : state == EFaceState::Disabled ? RGB(214, 222, 234) : PAL_WHITE;
    COLORREF bottom = state == EFaceState::Hover ? PAL_WARM_BOTTOM : state == EFaceState::Disabled ? PAL_DISABLED_FACE : PAL_PALE_CYAN;
    canvas.Fill(CArtShape::Rect(2, 4, 19, 15), CArtPaint::Vertical(4, 15, top, bottom));
    // The flap: a V from the top corners to the middle, drawn over the fill.
    canvas.Fill(CArtShape::Stroke({{2.5, 4.5}, {10.5, 10.5}, {18.5, 4.5}}, 1.3), edge);
    // The lower folds, thinner and at 0.6 strength.
    canvas.Fill(CArtShape::Stroke({{2.5, 14.5}, {8, 9.5}}, 1.0), edge, 0.6);
    canvas.Fill(CArtShape::Stroke({{18.5, 14.5}, {13, 9.5}}, 1.0), edge, 0.6);
    canvas.DrawCoveredTo(dc);
}

void DrawEnvelopeNormal(CDC& dc) { DrawEnvelope(dc, EFaceState::Normal); }
void DrawEnvelopeHover(CDC& dc) { DrawEnvelope(dc, EFaceState::Hover); }
void DrawEnvelopeDisabled(CDC& dc) { DrawEnvelope(dc, EFaceState::Disabled); }

// Caption divider: an etched rule that runs into the lines at the foot of
// the caption bar.
void DrawCaptionDivider(CDC& dc)
{
    // Two columns of 21 rows, one darker and one lighter, form the etched rule.
    for (int y = 0; y < 21; ++y) {
        dc.SetPixel(0, y, PAL_CAPTION_LINE2);
        dc.SetPixel(1, y, RGB(206, 219, 238));
    }
    // The last three rows repeat the three caption line colours in both columns. Together with the
    // 21 rule rows they make the 24 rows registered below.
    const COLORREF foot[3] = {PAL_CAPTION_LINE1, PAL_CAPTION_LINE2, PAL_CAPTION_LINE3};
    for (int i = 0; i < 3; ++i) {
        dc.SetPixel(0, 21 + i, foot[i]);
        dc.SetPixel(1, 21 + i, foot[i]);
    }
}

// The seating plan's rename button while disabled: a grey name tag with a pencil.
void DrawRenameDisabled(CDC& dc)
{
    CArtCanvas canvas(24, 19, PAL_CAPTION_BAR);
    canvas.Fill(CArtShape::RoundRect(2, 5, 18, 15, 2), PAL_DISABLED_INK);
    canvas.Fill(CArtShape::RoundRect(3, 6, 17, 14, 1.5), RGB(214, 222, 234));
    // Two short bars standing for text on the tag.
    canvas.Fill(CArtShape::Rect(5, 9, 13, 10), PAL_DISABLED_INK);
    canvas.Fill(CArtShape::Rect(5, 11, 10, 12), PAL_DISABLED_INK);
    canvas.Fill(CArtShape::Stroke({{14, 15}, {22, 4}}, 3.0), PAL_DISABLED_INK);
    // A lighter, narrower stroke inside the 3-pixel one gives the pencil a light core.
    canvas.Fill(CArtShape::Stroke({{14.6, 14.2}, {21.4, 4.8}}, 1.2), RGB(214, 222, 234));
    canvas.DrawCoveredTo(dc);
}

} // namespace

// Each entry pairs a number, width, height, kind, description and drawing function. Widths and
// heights match the canvases the functions draw. Each sprite mask entry names the same function as
// its image entry.
ORVANTA_BITMAP(965, 19, 19, BitmapKind::Opaque, "minimise", DrawMinimiseNormal);
ORVANTA_BITMAP(964, 19, 19, BitmapKind::Opaque, "minimise, lit", DrawMinimiseHover);
ORVANTA_BITMAP(378, 18, 19, BitmapKind::Opaque, "back", DrawBackNormal);
ORVANTA_BITMAP(380, 18, 19, BitmapKind::Opaque, "back, lit", DrawBackHover);
ORVANTA_BITMAP(979, 18, 19, BitmapKind::Opaque, "back, disabled", DrawBackDisabled);
ORVANTA_BITMAP(377, 18, 19, BitmapKind::Opaque, "forward", DrawForwardNormal);
ORVANTA_BITMAP(379, 18, 19, BitmapKind::Opaque, "forward, lit", DrawForwardHover);
ORVANTA_BITMAP(978, 18, 19, BitmapKind::Opaque, "forward, disabled", DrawForwardDisabled);
ORVANTA_BITMAP(997, 18, 18, BitmapKind::Opaque, "up", DrawUpNormal);
ORVANTA_BITMAP(996, 18, 18, BitmapKind::Opaque, "up, lit", DrawUpHover);
ORVANTA_BITMAP(995, 18, 18, BitmapKind::Opaque, "up, disabled", DrawUpDisabled);
ORVANTA_BITMAP(998, 19, 18, BitmapKind::Opaque, "home", DrawHomeNormal);
ORVANTA_BITMAP(1000, 19, 18, BitmapKind::Opaque, "home, lit", DrawHomeHover);
ORVANTA_BITMAP(1001, 19, 18, BitmapKind::Opaque, "home, disabled", DrawHomeDisabled);
ORVANTA_BITMAP(960, 14, 20, BitmapKind::Opaque, "help", DrawHelpNormal);
ORVANTA_BITMAP(961, 14, 20, BitmapKind::Opaque, "help, lit", DrawHelpHover);
ORVANTA_BITMAP(1107, 24, 18, BitmapKind::Opaque, "settings", DrawSettingsNormal);
ORVANTA_BITMAP(1106, 24, 18, BitmapKind::Opaque, "settings, lit", DrawSettingsHover);
ORVANTA_BITMAP(168, 21, 19, BitmapKind::SpriteImage, "e-mail", DrawEnvelopeNormal);
ORVANTA_BITMAP(166, 21, 19, BitmapKind::SpriteMask, "mask of e-mail 168", DrawEnvelopeNormal);
ORVANTA_BITMAP(169, 21, 19, BitmapKind::SpriteImage, "e-mail, lit", DrawEnvelopeHover);
ORVANTA_BITMAP(167, 21, 19, BitmapKind::SpriteMask, "mask of e-mail 169", DrawEnvelopeHover);
ORVANTA_BITMAP(196, 21, 19, BitmapKind::SpriteImage, "e-mail, disabled", DrawEnvelopeDisabled);
ORVANTA_BITMAP(197, 21, 19, BitmapKind::SpriteMask, "mask of e-mail 196", DrawEnvelopeDisabled);
ORVANTA_BITMAP(731, 2, 24, BitmapKind::Opaque, "caption divider", DrawCaptionDivider);
ORVANTA_BITMAP(851, 24, 19, BitmapKind::SpriteImage, "rename table, disabled", DrawRenameDisabled);
ORVANTA_BITMAP(852, 24, 19, BitmapKind::SpriteMask, "mask of rename table 851", DrawRenameDisabled);
