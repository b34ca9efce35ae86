// The catering screen: its add tool button and the expand box of its
// per-head items (the move buttons are the budget's); the guest chooser's
// move buttons and filter arrows.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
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

const EFaceState kLooks[3] = {EFaceState::Normal, EFaceState::Hover, EFaceState::Pressed};

// The expand box: six 16 x 16 frames, collapsed (plus) normal, hover and
// pressed, then expanded (minus) in the same three looks.
void DrawExpandStrip(CDC& dc)
{
    CArtCanvas canvas(96, 16, PAL_WHITE);
    for (int frame = 0; frame < 6; ++frame) {
        double x = frame * 16.0;
        EFaceState look = kLooks[frame % 3];
        CButtonFace::Draw(canvas, x, 0, x + 16, 16, 2, look);
        COLORREF ink = CButtonFace::Ink(look);
        canvas.Fill(CArtShape::Rect(x + 4, 7, x + 12, 9), ink);
        if (frame < 3)
            canvas.Fill(CArtShape::Rect(x + 7, 4, x + 9, 12), ink);
    }
    canvas.DrawTo(dc);
}

// The chooser's filter arrows: left then right, each in three looks, 13 x 16.
void DrawFilterArrows(CDC& dc)
{
    CArtCanvas canvas(78, 16, PAL_WHITE);
    for (int frame = 0; frame < 6; ++frame) {
        double x = frame * 13.0;
        EFaceState look = kLooks[frame % 3];
        CButtonFace::Draw(canvas, x, 0, x + 13, 16, 2, look);
        bool left = frame < 3;
        double tip = left ? x + 3.5 : x + 9.5;
        double base = left ? x + 9 : x + 4;
        canvas.Fill(CArtShape::Polygon({{tip, 8}, {base, 3.5}, {base, 12.5}}), CButtonFace::Ink(look));
    }
    canvas.DrawTo(dc);
}

} // namespace

// 876, the move buttons, is drawn with the dietary guests popup, which has the same four buttons.
ORVANTA_BITMAP(877, 78, 16, BitmapKind::Opaque, "guest chooser filter arrows", DrawFilterArrows);
ORVANTA_BITMAP(766, 41, 22, BitmapKind::Opaque, "add a catering item", DrawAddNormal);
ORVANTA_BITMAP(765, 41, 22, BitmapKind::Opaque, "add a catering item, pointer over it", DrawAddHover);
ORVANTA_BITMAP(764, 41, 22, BitmapKind::Opaque, "add a catering item, disabled", DrawAddDisabled);
ORVANTA_BITMAP(881, 96, 16, BitmapKind::Opaque, "expand box of a catering item", DrawExpandStrip);
