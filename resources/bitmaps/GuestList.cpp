// The guest list: its tool buttons (families, a guest, expand and collapse
// all), the invitation status badges and the sprite of indicator letters
// beside each guest. Edit, delete, print and the expand boxes are the
// check list's.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// A person: a head and shoulders, standing on the given foot line.
CArtShape Person(double cx, double foot, double scale)
{
    // The head's centre sits 9.5*scale above the foot line with radius 2.6*scale, and the body is
    // a rounded box 8*scale wide and 6*scale tall. At scale 1 and foot 16 the head spans y 3.9 to
    // 9.1 and the body 10 to 16, so a gap of 0.9*scale keeps head and shoulders apart.
    CArtShape head = CArtShape::Circle(cx, foot - 9.5 * scale, 2.6 * scale);
    CArtShape body = CArtShape::RoundRect(cx - 4 * scale, foot - 6 * scale, cx + 4 * scale, foot, 2.5 * scale);
    return head.Union(body);
}

// Two bars, each 2 pixels thick, cross at (cx, cy) and reach arm pixels from the centre each way;
// Plus(23.5, 5.5, 3) covers x 20.5 to 26.5 and y 2.5 to 8.5.
CArtShape Plus(double cx, double cy, double arm)
{
    return CArtShape::Rect(cx - arm, cy - 1, cx + arm, cy + 1).Union(CArtShape::Rect(cx - 1, cy - arm, cx + 1, cy + arm));
}

COLORREF GlyphInk(EFaceState state)
{
    return CButtonFace::Ink(state);
}

// The plus keeps its own green on the normal and lit faces, and only the disabled face swaps it
// for PAL_DISABLED_INK.
COLORREF PlusInk(EFaceState state)
{
    return state == EFaceState::Disabled ? PAL_DISABLED_INK : RGB(46, 140, 70);
}

// Tool faces drawn as sprites: the face is the shape, so the image and
// its mask come from one drawing.
CArtCanvas SpriteFace(int w, int h, EFaceState state)
{
    // The canvas starts as PAL_CAPTION_BAR, and the face is then drawn over its whole area;
    // callers add their glyph and finish with DrawCoveredTo.
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    return canvas;
}

// --- add a family, quick and full; add a guest

void DrawQuickFamily(CDC& dc, EFaceState state)
{
    CArtShape people = Person(9, 16, 1.0).Union(Person(16, 16, 0.8));
    CArtCanvas canvas(31, 19, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, 31, 19, 4, state);
    // The glyph is filled after the face so it lies on top of it.
    canvas.Fill(people, GlyphInk(state));
    // A lightning flash: the quick way.
    canvas.Fill(CArtShape::Polygon({{25, 2}, {21, 10}, {24, 10}, {22, 17}, {28, 8}, {25, 8}, {27, 2}}), PAL_WARM_DEEP);
    canvas.DrawTo(dc);
}
// Each state wrapper gives the registration table a function that takes only the device context.
void DrawQuickFamilyNormal(CDC& dc) { DrawQuickFamily(dc, EFaceState::Normal); }
void DrawQuickFamilyHover(CDC& dc) { DrawQuickFamily(dc, EFaceState::Hover); }

void DrawAddFamily(CDC& dc, EFaceState state)
{
    CArtCanvas canvas = SpriteFace(28, 19, state);
    // Three overlapping people with the middle one largest stay left and below the plus in the top
    // right corner.
    canvas.Fill(Person(7, 16, 0.9).Union(Person(13, 16, 1.05)).Union(Person(18.5, 16, 0.75)), GlyphInk(state));
    // The plus is filled last, so it covers anything beneath it.
    canvas.Fill(Plus(23.5, 5.5, 3), PlusInk(state));
    canvas.DrawCoveredTo(dc);
}
void DrawAddFamilyNormal(CDC& dc) { DrawAddFamily(dc, EFaceState::Normal); }
void DrawAddFamilyHover(CDC& dc) { DrawAddFamily(dc, EFaceState::Hover); }
void DrawAddFamilyDisabled(CDC& dc) { DrawAddFamily(dc, EFaceState::Disabled); }

void DrawAddGuest(CDC& dc, EFaceState state)
{
    CArtCanvas canvas = SpriteFace(23, 19, state);
    // A single person at 1.1 scale is centred at x 9, and the plus sits at x 15 to 21.
    canvas.Fill(Person(9, 16, 1.1), GlyphInk(state));
    canvas.Fill(Plus(18, 5.5, 3), PlusInk(state));
    canvas.DrawCoveredTo(dc);
}
void DrawAddGuestNormal(CDC& dc) { DrawAddGuest(dc, EFaceState::Normal); }
void DrawAddGuestHover(CDC& dc) { DrawAddGuest(dc, EFaceState::Hover); }
void DrawAddGuestDisabled(CDC& dc) { DrawAddGuest(dc, EFaceState::Disabled); }

// --- expand all, collapse all: two stacked rows with a plus or a minus

void DrawAllRows(CDC& dc, EFaceState state, bool expand)
{
    CArtCanvas canvas = SpriteFace(26, 19, state);
    COLORREF ink = GlyphInk(state);
    // Two bars from x 11 to 22, at y 5 to 7 and 12 to 14, stand for the rows.
    canvas.Fill(CArtShape::Rect(11, 5, 22, 7), ink);
    canvas.Fill(CArtShape::Rect(11, 12, 22, 14), ink);
    // The minus rectangle (3, 8.5)-(9, 10.5) is exactly the horizontal bar of Plus(6, 9.5, 3), so
    // expand and collapse differ only by the vertical bar at x 5 to 7, y 6.5 to 12.5.
    CArtShape sign = expand ? Plus(6, 9.5, 3) : CArtShape::Rect(3, 8.5, 9, 10.5);
    canvas.Fill(sign, ink);
    canvas.DrawCoveredTo(dc);
}
void DrawExpandAllNormal(CDC& dc) { DrawAllRows(dc, EFaceState::Normal, true); }
void DrawExpandAllHover(CDC& dc) { DrawAllRows(dc, EFaceState::Hover, true); }
// The disabled face is drawn with expand set to true, so it shows the plus.
void DrawAllRowsDisabled(CDC& dc) { DrawAllRows(dc, EFaceState::Disabled, true); }
void DrawCollapseAllNormal(CDC& dc) { DrawAllRows(dc, EFaceState::Normal, false); }
void DrawCollapseAllHover(CDC& dc) { DrawAllRows(dc, EFaceState::Hover, false); }

// --- invitation status badges

void DrawStatusBadge(CDC& dc, COLORREF top, COLORREF bottom, const CArtShape& glyph)
{
    // On a 14-square PAL_STEEL_BLUE ground, a navy disc of radius 6.5 comes first. A gradient disc
    // of radius 5.6 then covers it and leaves a navy ring about 0.9 wide. The gradient runs from y
    // 1 down to 13.
    CArtCanvas canvas(14, 14, PAL_STEEL_BLUE);
    canvas.Fill(CArtShape::Circle(7, 7, 6.5), PAL_NAVY);
    canvas.Fill(CArtShape::Circle(7, 7, 5.6), CArtPaint::Vertical(1, 13, top, bottom));
    // The glyph goes on last, in white, in badge coordinates centred on (7, 7).
    canvas.Fill(glyph, PAL_WHITE);
    canvas.DrawTo(dc);
}
CArtShape SmallEnvelope()
{
    // The body spans x 3.5 to 10.5 and y 4.5 to 9.5. Subtracting a V, 1 wide, from both top
    // corners down to (7, 7.5) cuts the flap line out, so the badge shows through it.
    return CArtShape::Rect(3.5, 4.5, 10.5, 9.5).Minus(CArtShape::Stroke({{3.5, 4.5}, {7, 7.5}, {10.5, 4.5}}, 1.0));
}
// Unsent and sent share the envelope and differ only in the gradient: grey for unsent, blue for
// sent.
void DrawUnsent(CDC& dc) { DrawStatusBadge(dc, RGB(200, 206, 218), RGB(140, 150, 170), SmallEnvelope()); }
void DrawSent(CDC& dc) { DrawStatusBadge(dc, RGB(150, 190, 240), RGB(60, 110, 190), SmallEnvelope()); }
void DrawAccepted(CDC& dc)
{
    // The tick is a stroke 1.8 wide, down to (6, 9.5) and then up to (10.5, 4).
    DrawStatusBadge(dc, RGB(150, 220, 150), RGB(46, 140, 70), CArtShape::Stroke({{3.5, 7}, {6, 9.5}, {10.5, 4}}, 1.8));
}
void DrawDeclined(CDC& dc)
{
    // Two diagonals, each 1.8 wide, cross at (7, 7) inside the square from 4.5 to 9.5.
    CArtShape cross = CArtShape::Stroke({{4.5, 4.5}, {9.5, 9.5}}, 1.8).Union(CArtShape::Stroke({{9.5, 4.5}, {4.5, 9.5}}, 1.8));
    DrawStatusBadge(dc, RGB(250, 160, 140), PAL_CORAL, cross);
}

// --- the indicator letters: 13 x 17 cells side by side (s, r, e, unused,
// --- c, empty, v, d), each a small box, the letter in navy

void DrawIndicators(CDC& dc)
{
    const char* letters[] = {"s", "r", "e", "m", "c", "", "v", "d"}; // m: catering's meal option
    // Eight cells of 13 give the 104 width. Each box leaves a white margin of 1 pixel at its sides
    // and 2 pixels at top and bottom.
    CArtCanvas canvas(104, 17, PAL_WHITE);
    CArtText font("Tahoma Bold", 11);
    // The count 8 has to agree with the eight entries in letters and with the canvas width.
    for (int cell = 0; cell < 8; ++cell) {
        double left = 13.0 * cell;
        canvas.Fill(CArtShape::Rect(left + 1, 2, left + 12, 15), PAL_STEEL_DARK);
        // The inner box is inset by 1, which leaves a 1-pixel PAL_STEEL_DARK border around the
        // PAL_INPUT_FILL.
        canvas.Fill(CArtShape::Rect(left + 2, 3, left + 11, 14), PAL_INPUT_FILL);
        // An empty entry still gets its box and only the letter is skipped; the test reads just
        // the first character.
        if (*letters[cell] == 0)
            continue;
        CArtCoverage letter = font.Line(letters[cell]);
        // Centring uses integer division. A letter 7 wide in cell 2, where left is 26, starts at
        // 26 + (13 - 7) / 2 = 29. An odd leftover puts the spare pixel on the right, and height is
        // centred in 17 the same way.
        canvas.FillCoverage(letter, static_cast<int>(left) + (13 - letter.width) / 2, (17 - letter.height) / 2,
                            PAL_NAVY);
    }
    canvas.DrawTo(dc);
}

} // namespace

// Each entry gives an id, a size that has to match the canvas its function builds, a kind and a
// label.
ORVANTA_BITMAP(1099, 31, 19, BitmapKind::Opaque, "add a family (quick)", DrawQuickFamilyNormal);
ORVANTA_BITMAP(1100, 31, 19, BitmapKind::Opaque, "add a family (quick), lit", DrawQuickFamilyHover);
// A SpriteImage entry and its SpriteMask entry name the same function and size, so only the kind
// tells them apart.
ORVANTA_BITMAP(147, 28, 19, BitmapKind::SpriteImage, "add a family", DrawAddFamilyNormal);
ORVANTA_BITMAP(145, 28, 19, BitmapKind::SpriteMask, "mask of add a family 147", DrawAddFamilyNormal);
ORVANTA_BITMAP(148, 28, 19, BitmapKind::SpriteImage, "add a family, lit", DrawAddFamilyHover);
ORVANTA_BITMAP(146, 28, 19, BitmapKind::SpriteMask, "mask of add a family 148", DrawAddFamilyHover);
ORVANTA_BITMAP(195, 28, 19, BitmapKind::SpriteImage, "add a family, disabled", DrawAddFamilyDisabled);
ORVANTA_BITMAP(193, 28, 19, BitmapKind::SpriteMask, "mask of add a family 195", DrawAddFamilyDisabled);
ORVANTA_BITMAP(151, 23, 19, BitmapKind::SpriteImage, "add a guest", DrawAddGuestNormal);
ORVANTA_BITMAP(149, 23, 19, BitmapKind::SpriteMask, "mask of add a guest 151", DrawAddGuestNormal);
ORVANTA_BITMAP(152, 23, 19, BitmapKind::SpriteImage, "add a guest, lit", DrawAddGuestHover);
ORVANTA_BITMAP(150, 23, 19, BitmapKind::SpriteMask, "mask of add a guest 152", DrawAddGuestHover);
ORVANTA_BITMAP(194, 23, 19, BitmapKind::SpriteImage, "add a guest, disabled", DrawAddGuestDisabled);
ORVANTA_BITMAP(192, 23, 19, BitmapKind::SpriteMask, "mask of add a guest 194", DrawAddGuestDisabled);
ORVANTA_BITMAP(388, 26, 19, BitmapKind::SpriteImage, "expand all", DrawExpandAllNormal);
ORVANTA_BITMAP(389, 26, 19, BitmapKind::SpriteImage, "expand all, lit", DrawExpandAllHover);
ORVANTA_BITMAP(390, 26, 19, BitmapKind::SpriteImage, "expand or collapse all, disabled", DrawAllRowsDisabled);
// Masks come only from the expand drawings; no collapse drawing is registered as a mask.
ORVANTA_BITMAP(250, 26, 19, BitmapKind::SpriteMask, "mask of expand and collapse all", DrawExpandAllNormal);
ORVANTA_BITMAP(253, 26, 19, BitmapKind::SpriteMask, "mask of expand and collapse all, lit", DrawExpandAllHover);
ORVANTA_BITMAP(256, 26, 19, BitmapKind::SpriteMask, "mask of expand or collapse all, disabled", DrawAllRowsDisabled);
ORVANTA_BITMAP(346, 26, 19, BitmapKind::SpriteImage, "collapse all", DrawCollapseAllNormal);
ORVANTA_BITMAP(392, 26, 19, BitmapKind::SpriteImage, "collapse all, lit", DrawCollapseAllHover);
ORVANTA_BITMAP(1103, 14, 14, BitmapKind::Opaque, "invitation unsent", DrawUnsent);
ORVANTA_BITMAP(909, 14, 14, BitmapKind::Opaque, "invitation sent", DrawSent);
ORVANTA_BITMAP(177, 14, 14, BitmapKind::Opaque, "invitation accepted", DrawAccepted);
ORVANTA_BITMAP(910, 14, 14, BitmapKind::Opaque, "invitation declined", DrawDeclined);
// The width 104 is the eight 13-wide cells that DrawIndicators lays side by side.
ORVANTA_BITMAP(1007, 104, 17, BitmapKind::Opaque, "guest indicators: s r e m c empty v d", DrawIndicators);
