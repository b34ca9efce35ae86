// The budget screen's tool buttons: a small face with a navy glyph; the
// pointer lights it warm, a disabled button goes grey. The masked buttons
// take the face's outline as their mask, so buttons that share a mask
// (expand and collapse, the two payer buttons) share one outline.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// Draws the budget tool buttons as bitmaps. DrawTool paints a rounded face in the requested state,
// asks Glyph for a navy ink shape and a coloured accent, and fills both over the face. Centred
// glyphs follow the button size, while others sit at fixed coordinates that fit the widths
// registered below. The Opaque and Sprite templates fix glyph, size and state at compile time, so
// each registration gets a plain drawing function. Sprites hand only their well covered pixels to
// the device context.
enum class EBudgetGlyph {
    Reset, AddCategory, AddCost, ExpandAll, CollapseAll, MoveUp, MoveDown, PayersOn, PayersOff,
    AddNote, EditNote, DeleteNote
};

// Glyph resets the accent colour to this green on every call; only PayersOff, EditNote and
// DeleteNote replace it.
constexpr COLORREF PLUS_GREEN = RGB(46, 140, 72);

// Two crossing bars 2 pixels thick, each reaching arm to either side of the centre: Plus(16.5,
// 6.5, 3.5) spans x 13 to 20 and y 3 to 10.
CArtShape Plus(double cx, double cy, double arm)
{
    return CArtShape::Rect(cx - arm, cy - 1, cx + arm, cy + 1).Union(CArtShape::Rect(cx - 1, cy - arm, cx + 1, cy + arm));
}

// Two 1.8-wide diagonal strokes joining the corners of a square whose half side is arm.
CArtShape Cross(double cx, double cy, double arm)
{
    return CArtShape::Stroke({{cx - arm, cy - arm}, {cx + arm, cy + arm}}, 1.8)
        .Union(CArtShape::Stroke({{cx + arm, cy - arm}, {cx - arm, cy + arm}}, 1.8));
}

// A sheet with a 1.2 pixel border and three text lines inside it, the last one 1.5 pixels shorter
// on the right. Page(5, 3, 17, 17) puts the lines at y 6, 9 and 12.
CArtShape Page(double left, double top, double right, double bottom)
{
    CArtShape sheet = CArtShape::Rect(left, top, right, bottom);
    return sheet.Minus(CArtShape::Rect(left + 1.2, top + 1.2, right - 1.2, bottom - 1.2))
        .Union(CArtShape::Rect(left + 2.5, top + 3, right - 2.5, top + 4))
        .Union(CArtShape::Rect(left + 2.5, top + 6, right - 2.5, top + 7))
        .Union(CArtShape::Rect(left + 2.5, top + 9, right - 4, top + 10));
}

CArtShape Pencil(double x0, double y0, double x1, double y1)
{
    return CArtShape::Stroke({{x0, y0}, {x1, y1}}, 2.6);
}

// dy is -1 for up and 1 for down. The tip lies 6 pixels from cy in that direction and the head's
// base half a pixel from cy, while the shaft runs 5.5 pixels the other way. For MoveUp on a
// 19-high button cy is 10, so the tip is at y 4, the base at 9.5 and the shaft runs from 10 to
// 15.5.
CArtShape Arrow(double cx, double cy, int dy)
{
    CArtShape head = CArtShape::Polygon({{cx, cy + dy * 6.0}, {cx - 5.5, cy + dy * 0.5}, {cx + 5.5, cy + dy * 0.5}});
    CArtShape shaft = CArtShape::Rect(cx - 1.5, dy < 0 ? cy : cy - 5.5, cx + 1.5, dy < 0 ? cy + 5.5 : cy);
    return head.Union(shaft);
}

// The rectangle from cy + 5.5 downwards cuts the ellipse, leaving its top half as shoulders under
// the head.
CArtShape Person(double cx, double cy)
{
    return CArtShape::Circle(cx, cy - 3.5, 2.8).Union(CArtShape::Ellipse(cx, cy + 5, 5.5, 3.8).Minus(
        CArtShape::Rect(cx - 7, cy + 5.5, cx + 7, cy + 10)));
}

// The glyph's navy part and its coloured accent (plus, cross).
void Glyph(EBudgetGlyph glyph, double w, double h, CArtShape& ink, CArtShape& accent, COLORREF& accentColour)
{
    const double cx = w / 2;
    const double cy = h / 2;
    // Both shapes start empty, so a glyph that sets no accent fills nothing extra.
    CArtShape none = CArtShape::Rect(0, 0, 0, 0);
    ink = none;
    accent = none;
    accentColour = PLUS_GREEN;
    switch (glyph) {
    case EBudgetGlyph::Reset: {
        // Curve returns a point list, and one more point is appended so the stroke turns back to
        // the right at the bottom. A triangle at the top right is added to it.
        auto arc = CArtShape::Curve({cx + 4, cy - 4}, {cx - 1, cy - 8}, {cx - 8, cy - 2}, {cx - 3, cy + 5});
        arc.push_back({cx + 4, cy + 4});
        ink = CArtShape::Stroke(arc, 1.8).Union(CArtShape::Polygon({{cx + 6.5, cy - 7}, {cx + 6.5, cy - 1}, {cx + 0.5, cy - 2.5}}));
        break;
    }
    case EBudgetGlyph::AddCategory:
        // The tabbed outline is hollowed by the inner rectangle to leave walls 1.2 pixels thick.
        // The plus covers the outline's top right corner at (18, 7).
        ink = CArtShape::Polygon({{3, 5}, {9, 5}, {10.5, 7}, {18, 7}, {18, 16}, {3, 16}}).Minus(CArtShape::Rect(4.2, 8.2, 16.8, 14.8));
        accent = Plus(16.5, 6.5, 3.5);
        break;
    case EBudgetGlyph::AddCost:
        // A 1.4-wide ring with a bar through its centre, one pixel below the middle. The plus at x
        // 21 reaches x 24.5, which fits the 27-wide button this glyph is registered with.
        ink = CArtShape::Circle(10, cy + 1, 6).Minus(CArtShape::Circle(10, cy + 1, 4.6)).Union(CArtShape::Rect(9.3, cy - 2, 10.7, cy + 4));
        accent = Plus(21, 6, 3.5);
        break;
    case EBudgetGlyph::ExpandAll:
        ink = CArtShape::Rect(cx - 6, cy - 6, cx + 6, cy + 6).Minus(CArtShape::Rect(cx - 5, cy - 5, cx + 5, cy + 5)).Union(Plus(cx, cy, 3.5));
        break;
    case EBudgetGlyph::CollapseAll:
        ink = CArtShape::Rect(cx - 6, cy - 6, cx + 6, cy + 6).Minus(CArtShape::Rect(cx - 5, cy - 5, cx + 5, cy + 5)).Union(CArtShape::Rect(cx - 3.5, cy - 1, cx + 3.5, cy + 1));
        break;
    case EBudgetGlyph::MoveUp:
        ink = Arrow(cx, cy + 0.5, -1);
        break;
    case EBudgetGlyph::MoveDown:
        ink = Arrow(cx, cy - 0.5, 1);
        break;
    case EBudgetGlyph::PayersOn:
        ink = Person(cx, cy);
        break;
    case EBudgetGlyph::PayersOff:
        // Same figure as PayersOn, plus a coral slash reaching 7 pixels each way from the centre,
        // from lower left to upper right.
        ink = Person(cx, cy);
        accent = CArtShape::Stroke({{cx - 7, cy + 7}, {cx + 7, cy - 7}}, 1.8);
        accentColour = PAL_CORAL;
        break;
    case EBudgetGlyph::AddNote:
        // DeleteNote's page is moved 2 pixels left. This leaves its cross (x 15.3 to 21.7) beside
        // the page and inside the 24-wide button.
        ink = Page(5, 3, 17, 17);
        accent = Plus(22, 7, 3.5);
        break;
    case EBudgetGlyph::EditNote:
        ink = Page(5, 3, 17, 17);
        accent = Pencil(23, 4, 15, 14);
        accentColour = PAL_WARM_EDGE;
        break;
    case EBudgetGlyph::DeleteNote:
        ink = Page(3, 3, 15, 17);
        accent = Cross(18.5, 12, 3.2);
        accentColour = PAL_CORAL;
        break;
    }
}

void DrawTool(CDC& dc, int w, int h, EBudgetGlyph glyph, EFaceState state, bool sprite)
{
    // The background's coverage stays zero, so it shows only in opaque buttons and never reaches a
    // sprite.
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    CArtShape ink = CArtShape::Rect(0, 0, 0, 0);
    CArtShape accent = ink;
    COLORREF accentColour = PLUS_GREEN;
    Glyph(glyph, w, h, ink, accent, accentColour);
    const COLORREF inkColour = CButtonFace::Ink(state);
    canvas.Fill(ink, inkColour);
    // A disabled button draws its accent in the ink colour, so the accent loses its own colour.
    canvas.Fill(accent, state == EFaceState::Disabled ? inkColour : accentColour);
    // DrawCoveredTo sets only pixels covered at least half and leaves the rest of the device
    // context untouched. DrawTo copies every pixel.
    if (sprite)
        canvas.DrawCoveredTo(dc);
    else
        canvas.DrawTo(dc);
}

// Each instantiation is a function taking only the device context, which is the form the
// registrations need.
template <EBudgetGlyph G, int W, int H, EFaceState S>
void Opaque(CDC& dc)
{
    DrawTool(dc, W, H, G, S, false);
}

template <EBudgetGlyph G, int W, int H, EFaceState S>
void Sprite(CDC& dc)
{
    DrawTool(dc, W, H, G, S, true);
}

using G = EBudgetGlyph;
using S = EFaceState;

} // namespace

// The drawing functions are wrapped in parentheses because the commas between template arguments
// would otherwise split the macro's arguments.
ORVANTA_BITMAP(1006, 23, 18, BitmapKind::Opaque, "clear budget", (Opaque<G::Reset, 23, 18, S::Normal>));
ORVANTA_BITMAP(1005, 23, 18, BitmapKind::Opaque, "clear budget, lit", (Opaque<G::Reset, 23, 18, S::Hover>));
ORVANTA_BITMAP(384, 23, 19, BitmapKind::SpriteImage, "add category", (Sprite<G::AddCategory, 23, 19, S::Normal>));
// Each mask uses the same drawing function as its image; only the number, kind and name differ.
ORVANTA_BITMAP(295, 23, 19, BitmapKind::SpriteMask, "mask of add category 384", (Sprite<G::AddCategory, 23, 19, S::Normal>));
ORVANTA_BITMAP(382, 23, 19, BitmapKind::SpriteImage, "add category, lit", (Sprite<G::AddCategory, 23, 19, S::Hover>));
ORVANTA_BITMAP(293, 23, 19, BitmapKind::SpriteMask, "mask of add category 382", (Sprite<G::AddCategory, 23, 19, S::Hover>));
ORVANTA_BITMAP(383, 23, 19, BitmapKind::SpriteImage, "add category, disabled", (Sprite<G::AddCategory, 23, 19, S::Disabled>));
ORVANTA_BITMAP(291, 23, 19, BitmapKind::SpriteMask, "mask of add category 383", (Sprite<G::AddCategory, 23, 19, S::Disabled>));
ORVANTA_BITMAP(409, 27, 19, BitmapKind::SpriteImage, "add budget item", (Sprite<G::AddCost, 27, 19, S::Normal>));
ORVANTA_BITMAP(436, 27, 19, BitmapKind::SpriteMask, "mask of add budget item 409", (Sprite<G::AddCost, 27, 19, S::Normal>));
ORVANTA_BITMAP(412, 27, 19, BitmapKind::SpriteImage, "add budget item, lit", (Sprite<G::AddCost, 27, 19, S::Hover>));
ORVANTA_BITMAP(411, 27, 19, BitmapKind::SpriteMask, "mask of add budget item 412", (Sprite<G::AddCost, 27, 19, S::Hover>));
ORVANTA_BITMAP(410, 27, 19, BitmapKind::SpriteImage, "add budget item, disabled", (Sprite<G::AddCost, 27, 19, S::Disabled>));
ORVANTA_BITMAP(408, 27, 19, BitmapKind::SpriteMask, "mask of add budget item 410", (Sprite<G::AddCost, 27, 19, S::Disabled>));
// Expand all and collapse all (388-392, 250-256, 346) are drawn with the guest list's tool bar.
ORVANTA_BITMAP(445, 25, 19, BitmapKind::SpriteImage, "move category up", (Sprite<G::MoveUp, 25, 19, S::Normal>));
ORVANTA_BITMAP(446, 25, 19, BitmapKind::SpriteMask, "mask of move up 445", (Sprite<G::MoveUp, 25, 19, S::Normal>));
ORVANTA_BITMAP(443, 25, 19, BitmapKind::SpriteImage, "move category up, lit", (Sprite<G::MoveUp, 25, 19, S::Hover>));
ORVANTA_BITMAP(444, 25, 19, BitmapKind::SpriteMask, "mask of move up 443", (Sprite<G::MoveUp, 25, 19, S::Hover>));
ORVANTA_BITMAP(441, 25, 19, BitmapKind::SpriteImage, "move category up, disabled", (Sprite<G::MoveUp, 25, 19, S::Disabled>));
ORVANTA_BITMAP(442, 25, 19, BitmapKind::SpriteMask, "mask of move up 441", (Sprite<G::MoveUp, 25, 19, S::Disabled>));
ORVANTA_BITMAP(451, 23, 19, BitmapKind::SpriteImage, "move category down", (Sprite<G::MoveDown, 23, 19, S::Normal>));
ORVANTA_BITMAP(447, 23, 19, BitmapKind::SpriteMask, "mask of move down 451", (Sprite<G::MoveDown, 23, 19, S::Normal>));
ORVANTA_BITMAP(449, 23, 19, BitmapKind::SpriteImage, "move category down, lit", (Sprite<G::MoveDown, 23, 19, S::Hover>));
ORVANTA_BITMAP(450, 23, 19, BitmapKind::SpriteMask, "mask of move down 449", (Sprite<G::MoveDown, 23, 19, S::Hover>));
ORVANTA_BITMAP(452, 23, 19, BitmapKind::SpriteImage, "move category down, disabled", (Sprite<G::MoveDown, 23, 19, S::Disabled>));
ORVANTA_BITMAP(448, 23, 19, BitmapKind::SpriteMask, "mask of move down 452", (Sprite<G::MoveDown, 23, 19, S::Disabled>));
// The payer buttons are never disabled; their disabled mask is the show image.
ORVANTA_BITMAP(464, 21, 21, BitmapKind::SpriteImage, "show payers", (Sprite<G::PayersOn, 21, 21, S::Normal>));
ORVANTA_BITMAP(461, 21, 21, BitmapKind::SpriteImage, "show payers, lit", (Sprite<G::PayersOn, 21, 21, S::Hover>));
ORVANTA_BITMAP(460, 21, 21, BitmapKind::SpriteImage, "hide payers", (Sprite<G::PayersOff, 21, 21, S::Normal>));
ORVANTA_BITMAP(462, 21, 21, BitmapKind::SpriteImage, "hide payers, lit", (Sprite<G::PayersOff, 21, 21, S::Hover>));
// The four payer images share these two masks. Both masks are drawn from the show glyph, one in
// the normal state and one lit.
ORVANTA_BITMAP(459, 21, 21, BitmapKind::SpriteMask, "mask of the payer buttons", (Sprite<G::PayersOn, 21, 21, S::Normal>));
ORVANTA_BITMAP(463, 21, 21, BitmapKind::SpriteMask, "mask of the payer buttons, lit", (Sprite<G::PayersOn, 21, 21, S::Hover>));
// The note buttons are 29, 27 and 24 wide. Their accents sit at fixed x positions within those
// widths: the plus ends at x 25.5 and the pencil starts at x 23.
ORVANTA_BITMAP(471, 29, 19, BitmapKind::SpriteImage, "add note", (Sprite<G::AddNote, 29, 19, S::Normal>));
ORVANTA_BITMAP(467, 29, 19, BitmapKind::SpriteMask, "mask of add note 471", (Sprite<G::AddNote, 29, 19, S::Normal>));
ORVANTA_BITMAP(469, 29, 19, BitmapKind::SpriteImage, "add note, lit", (Sprite<G::AddNote, 29, 19, S::Hover>));
ORVANTA_BITMAP(470, 29, 19, BitmapKind::SpriteMask, "mask of add note 469", (Sprite<G::AddNote, 29, 19, S::Hover>));
ORVANTA_BITMAP(472, 29, 19, BitmapKind::SpriteImage, "add note, disabled", (Sprite<G::AddNote, 29, 19, S::Disabled>));
ORVANTA_BITMAP(468, 29, 19, BitmapKind::SpriteMask, "mask of add note 472", (Sprite<G::AddNote, 29, 19, S::Disabled>));
ORVANTA_BITMAP(483, 27, 19, BitmapKind::SpriteImage, "edit note", (Sprite<G::EditNote, 27, 19, S::Normal>));
ORVANTA_BITMAP(479, 27, 19, BitmapKind::SpriteMask, "mask of edit note 483", (Sprite<G::EditNote, 27, 19, S::Normal>));
ORVANTA_BITMAP(481, 27, 19, BitmapKind::SpriteImage, "edit note, lit", (Sprite<G::EditNote, 27, 19, S::Hover>));
ORVANTA_BITMAP(482, 27, 19, BitmapKind::SpriteMask, "mask of edit note 481", (Sprite<G::EditNote, 27, 19, S::Hover>));
ORVANTA_BITMAP(484, 27, 19, BitmapKind::SpriteImage, "edit note, disabled", (Sprite<G::EditNote, 27, 19, S::Disabled>));
ORVANTA_BITMAP(480, 27, 19, BitmapKind::SpriteMask, "mask of edit note 484", (Sprite<G::EditNote, 27, 19, S::Disabled>));
ORVANTA_BITMAP(477, 24, 19, BitmapKind::SpriteImage, "delete note", (Sprite<G::DeleteNote, 24, 19, S::Normal>));
ORVANTA_BITMAP(473, 24, 19, BitmapKind::SpriteMask, "mask of delete note 477", (Sprite<G::DeleteNote, 24, 19, S::Normal>));
ORVANTA_BITMAP(475, 24, 19, BitmapKind::SpriteImage, "delete note, lit", (Sprite<G::DeleteNote, 24, 19, S::Hover>));
ORVANTA_BITMAP(476, 24, 19, BitmapKind::SpriteMask, "mask of delete note 475", (Sprite<G::DeleteNote, 24, 19, S::Hover>));
ORVANTA_BITMAP(478, 24, 19, BitmapKind::SpriteImage, "delete note, disabled", (Sprite<G::DeleteNote, 24, 19, S::Disabled>));
ORVANTA_BITMAP(474, 24, 19, BitmapKind::SpriteMask, "mask of delete note 478", (Sprite<G::DeleteNote, 24, 19, S::Disabled>));
