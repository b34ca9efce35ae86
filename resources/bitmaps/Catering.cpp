// The catering screen: its add, move-up and move-down tool buttons and the
// expand box of its per-head items.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// A plate with a knife and fork, and a green plus: "Add a catering item".
void DrawAddItem(CDC& dc, EFaceState state)
{
    CArtCanvas canvas(41, 22, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, 41, 22, 4, state);
    COLORREF ink = CButtonFace::Ink(state);
    bool disabled = state == EFaceState::Disabled;
    canvas.Fill(CArtShape::Ellipse(16, 11, 8, 7), ink);
    canvas.Fill(CArtShape::Ellipse(16, 11, 6.5, 5.5), PAL_WHITE);
    canvas.Fill(CArtShape::Ellipse(16, 11, 3.5, 2.5), ink, 0.35);
    canvas.Fill(CArtShape::Rect(5, 4, 6.4, 18), ink);
    canvas.Fill(CArtShape::Rect(26, 4, 27.4, 18), ink);
    COLORREF plus = disabled ? ink : RGB(38, 140, 64);
    canvas.Fill(CArtShape::Rect(29.5, 10, 37.5, 12.2), plus);
    canvas.Fill(CArtShape::Rect(32.4, 7, 34.6, 15), plus);
    canvas.DrawTo(dc);
}

void DrawAddNormal(CDC& dc) { DrawAddItem(dc, EFaceState::Normal); }
void DrawAddHover(CDC& dc) { DrawAddItem(dc, EFaceState::Hover); }
void DrawAddDisabled(CDC& dc) { DrawAddItem(dc, EFaceState::Disabled); }

// An arrow on a button face; the masks come from the same drawing.
void DrawMoveButton(CDC& dc, int width, bool up, EFaceState state)
{
    CArtCanvas canvas(width, 19, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, width, 19, 4, state);
    double cx = width / 2.0;
    COLORREF ink = CButtonFace::Ink(state);
    if (up)
        canvas.Fill(CArtShape::Polygon({{cx, 4}, {cx + 6, 10}, {cx + 2.5, 10}, {cx + 2.5, 15}, {cx - 2.5, 15},
                                        {cx - 2.5, 10}, {cx - 6, 10}}),
                    ink);
    else
        canvas.Fill(CArtShape::Polygon({{cx, 15}, {cx + 6, 9}, {cx + 2.5, 9}, {cx + 2.5, 4}, {cx - 2.5, 4},
                                        {cx - 2.5, 9}, {cx - 6, 9}}),
                    ink);
    canvas.DrawTo(dc);
}

void DrawUpNormal(CDC& dc) { DrawMoveButton(dc, 25, true, EFaceState::Normal); }
void DrawUpHover(CDC& dc) { DrawMoveButton(dc, 25, true, EFaceState::Hover); }
void DrawUpDisabled(CDC& dc) { DrawMoveButton(dc, 25, true, EFaceState::Disabled); }
void DrawDownNormal(CDC& dc) { DrawMoveButton(dc, 23, false, EFaceState::Normal); }
void DrawDownHover(CDC& dc) { DrawMoveButton(dc, 23, false, EFaceState::Hover); }
void DrawDownDisabled(CDC& dc) { DrawMoveButton(dc, 23, false, EFaceState::Disabled); }

// The expand box: six 16 x 16 frames, collapsed (plus) normal, hover and
// pressed, then expanded (minus) in the same three looks.
void DrawExpandStrip(CDC& dc)
{
    CArtCanvas canvas(96, 16, PAL_WHITE);
    const EFaceState looks[3] = {EFaceState::Normal, EFaceState::Hover, EFaceState::Pressed};
    for (int frame = 0; frame < 6; ++frame) {
        double x = frame * 16.0;
        EFaceState look = looks[frame % 3];
        CButtonFace::Draw(canvas, x, 0, x + 16, 16, 2, look);
        COLORREF ink = CButtonFace::Ink(look);
        canvas.Fill(CArtShape::Rect(x + 4, 7, x + 12, 9), ink);
        if (frame < 3)
            canvas.Fill(CArtShape::Rect(x + 7, 4, x + 9, 12), ink);
    }
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(766, 41, 22, BitmapKind::Opaque, "add a catering item", DrawAddNormal);
ORVANTA_BITMAP(765, 41, 22, BitmapKind::Opaque, "add a catering item, pointer over it", DrawAddHover);
ORVANTA_BITMAP(764, 41, 22, BitmapKind::Opaque, "add a catering item, disabled", DrawAddDisabled);
ORVANTA_BITMAP(445, 25, 19, BitmapKind::SpriteImage, "move up", DrawUpNormal);
ORVANTA_BITMAP(446, 25, 19, BitmapKind::SpriteMask, "mask of move up 445", DrawUpNormal);
ORVANTA_BITMAP(443, 25, 19, BitmapKind::SpriteImage, "move up, pointer over it", DrawUpHover);
ORVANTA_BITMAP(444, 25, 19, BitmapKind::SpriteMask, "mask of move up 443", DrawUpHover);
ORVANTA_BITMAP(441, 25, 19, BitmapKind::SpriteImage, "move up, disabled", DrawUpDisabled);
ORVANTA_BITMAP(442, 25, 19, BitmapKind::SpriteMask, "mask of move up 441", DrawUpDisabled);
ORVANTA_BITMAP(451, 23, 19, BitmapKind::SpriteImage, "move down", DrawDownNormal);
ORVANTA_BITMAP(447, 23, 19, BitmapKind::SpriteMask, "mask of move down 451", DrawDownNormal);
ORVANTA_BITMAP(449, 23, 19, BitmapKind::SpriteImage, "move down, pointer over it", DrawDownHover);
ORVANTA_BITMAP(450, 23, 19, BitmapKind::SpriteMask, "mask of move down 449", DrawDownHover);
ORVANTA_BITMAP(452, 23, 19, BitmapKind::SpriteImage, "move down, disabled", DrawDownDisabled);
ORVANTA_BITMAP(448, 23, 19, BitmapKind::SpriteMask, "mask of move down 452", DrawDownDisabled);
ORVANTA_BITMAP(881, 96, 16, BitmapKind::Opaque, "expand box of a catering item", DrawExpandStrip);
