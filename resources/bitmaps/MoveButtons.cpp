// The move up and move down buttons that list screens share: an arrow on a
// button face, drawn through masks on the caption bar; lit faces are warm,
// disabled ones grey.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// An arrow pointing up (direction -1) or down (+1) about the centre.
CArtShape Arrow(double cx, double cy, int direction)
{
    // The tip sits 5.5 pixels from the centre in the arrow's direction and the base 1 pixel behind
    // it, so the head is 6.5 rows deep; for the up button (cy 9.5) the tip is at row 4 and the
    // base at row 10.5.
    const double tip = cy + 5.5 * direction;
    const double base = cy - 1 * direction;
    CArtShape head = CArtShape::Polygon({{cx - 5.5, base}, {cx, tip}, {cx + 5.5, base}});
    // The 4-pixel shaft runs 5.5 pixels from the centre away from the tip, so it overlaps the head
    // between the centre and the base and the union has no gap.
    CArtShape shaft = direction < 0 ? CArtShape::Rect(cx - 2, cy, cx + 2, cy + 5.5)
                                    : CArtShape::Rect(cx - 2, cy - 5.5, cx + 2, cy);
    return head.Union(shaft);
}

// The canvas starts in the caption bar's colour so that the corners outside the face's 4-pixel
// rounding match the bar the button sits on.
void DrawMove(CDC& dc, int w, int h, int direction, EFaceState state)
{
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    // The arrow is centred on the face: 12.5, 9.5 for the 25 x 19 up button and 11.5, 9.5 for the
    // 23 x 19 down one.
    canvas.Fill(Arrow(w / 2.0, h / 2.0, direction), CButtonFace::Ink(state));
    canvas.DrawCoveredTo(dc);
}

// Up buttons are 25 wide and down buttons 23; these sizes must agree with the registrations below.
void DrawUpNormal(CDC& dc) { DrawMove(dc, 25, 19, -1, EFaceState::Normal); }
void DrawUpHover(CDC& dc) { DrawMove(dc, 25, 19, -1, EFaceState::Hover); }
void DrawUpDisabled(CDC& dc) { DrawMove(dc, 25, 19, -1, EFaceState::Disabled); }
void DrawDownNormal(CDC& dc) { DrawMove(dc, 23, 19, 1, EFaceState::Normal); }
void DrawDownHover(CDC& dc) { DrawMove(dc, 23, 19, 1, EFaceState::Hover); }
void DrawDownDisabled(CDC& dc) { DrawMove(dc, 23, 19, 1, EFaceState::Disabled); }

} // namespace

// Each picture is registered twice, as image and as mask, with the same draw function, so both
// come from one drawing and line up.
ORVANTA_BITMAP(445, 25, 19, BitmapKind::SpriteImage, "move up", DrawUpNormal);
ORVANTA_BITMAP(446, 25, 19, BitmapKind::SpriteMask, "mask of move up 445", DrawUpNormal);
ORVANTA_BITMAP(443, 25, 19, BitmapKind::SpriteImage, "move up, lit", DrawUpHover);
ORVANTA_BITMAP(444, 25, 19, BitmapKind::SpriteMask, "mask of move up 443", DrawUpHover);
ORVANTA_BITMAP(441, 25, 19, BitmapKind::SpriteImage, "move up, disabled", DrawUpDisabled);
ORVANTA_BITMAP(442, 25, 19, BitmapKind::SpriteMask, "mask of move up 441", DrawUpDisabled);
ORVANTA_BITMAP(451, 23, 19, BitmapKind::SpriteImage, "move down", DrawDownNormal);
ORVANTA_BITMAP(447, 23, 19, BitmapKind::SpriteMask, "mask of move down 451", DrawDownNormal);
ORVANTA_BITMAP(449, 23, 19, BitmapKind::SpriteImage, "move down, lit", DrawDownHover);
ORVANTA_BITMAP(450, 23, 19, BitmapKind::SpriteMask, "mask of move down 449", DrawDownHover);
ORVANTA_BITMAP(452, 23, 19, BitmapKind::SpriteImage, "move down, disabled", DrawDownDisabled);
ORVANTA_BITMAP(448, 23, 19, BitmapKind::SpriteMask, "mask of move down 452", DrawDownDisabled);
