// The honeymoon itinerary's tool buttons: the details (a suitcase), and the
// day moves (a calendar page with an arrow; the moves of all events show
// two pages).

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

void DrawSuitcase(CDC& dc, EFaceState state)
{
    // The suitcase face is 26 by 21 and is drawn straight to an opaque canvas, with no mask.
    CArtCanvas canvas(26, 21, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, 26, 21, 4, state);
    const COLORREF ink = CButtonFace::Ink(state);
    // The case body is a rounded box from x 5 to 21 and y 7 to 17.
    canvas.Fill(CArtShape::RoundRect(5, 7, 21, 17, 2), ink);
    // The handle is an outline, 1.2 wide, of the box from y 4 to 8, and its lower edge sinks into
    // the body from y 7.
    canvas.Fill(CArtShape::RoundRect(10, 4, 16, 8, 1.5).Outline(1.2), ink);
    // This band is painted with the face fill for the same state over heights 0 to 21, so it
    // matches the background and reads as a gap across the case.
    canvas.Fill(CArtShape::Rect(6, 11, 20, 12), CButtonFace::Fill(0, 21, state));
    canvas.DrawTo(dc);
}

void DrawSettingsNormal(CDC& dc) { DrawSuitcase(dc, EFaceState::Normal); }
void DrawSettingsHover(CDC& dc) { DrawSuitcase(dc, EFaceState::Hover); }

// A calendar page (two for all events) and an arrow back (-1) or forward.
void DrawDayMove(CDC& dc, int w, int h, int direction, bool all, EFaceState state)
{
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    const COLORREF ink = CButtonFace::Ink(state);
    // page is the left edge of the front sheet. Going back puts the page right of centre and the
    // arrow on the left, and going forward mirrors this. For w 29, cx is 14.5: back places the
    // page at x 16.5 to 24.5, the arrow tip at 5.5 and its base at 11.5.
    const double cx = w / 2.0;
    const double page = direction < 0 ? cx + 2 : cx - 8;
    // With all set, the loop runs i = 1 and then i = 0, so the rear sheet, offset 2 right and 2
    // down, is drawn first and the front sheet covers it; without all only i = 0 runs.
    for (int i = all ? 1 : 0; i >= 0; --i) {
        // The bool all counts as 1. At h 17 the front sheet runs y 3 to 10 and the rear 5 to 12,
        // while a single sheet at h 19 runs y 3 to 14.
        CArtShape sheet = CArtShape::Rect(page + 2 * i, 3 + 2 * i, page + 8 + 2 * i, h - 5 + 2 * i - 2 * all);
        canvas.Fill(sheet, ink);
        // Shrinking by 1 and filling with the face fill hollows the sheet to a 1-pixel outline,
        // and the next fill paints a header band 2 tall across its top.
        canvas.Fill(sheet.Inflated(-1), CButtonFace::Fill(0, h, state));
        canvas.Fill(CArtShape::Rect(page + 2 * i, 3 + 2 * i, page + 8 + 2 * i, 5 + 2 * i), ink);
    }
    const double tip = direction < 0 ? cx - 9 : cx + 9;
    const double base = direction < 0 ? cx - 3 : cx + 3;
    // The arrow is a triangle 8 tall centred on h/2, measuring 6 from base to tip.
    canvas.Fill(CArtShape::Polygon({{base, h / 2.0 - 4}, {tip, h / 2.0}, {base, h / 2.0 + 4}}), ink);
    canvas.DrawTo(dc);
}

// The sizes passed here have to match the registered bitmap sizes below.
void DrawAllBackNormal(CDC& dc) { DrawDayMove(dc, 31, 17, -1, true, EFaceState::Normal); }
void DrawAllBackHover(CDC& dc) { DrawDayMove(dc, 31, 17, -1, true, EFaceState::Hover); }
void DrawAllForwardNormal(CDC& dc) { DrawDayMove(dc, 31, 17, 1, true, EFaceState::Normal); }
void DrawAllForwardHover(CDC& dc) { DrawDayMove(dc, 31, 17, 1, true, EFaceState::Hover); }
void DrawBackNormal(CDC& dc) { DrawDayMove(dc, 29, 19, -1, false, EFaceState::Normal); }
void DrawBackHover(CDC& dc) { DrawDayMove(dc, 29, 19, -1, false, EFaceState::Hover); }
void DrawBackDisabled(CDC& dc) { DrawDayMove(dc, 29, 19, -1, false, EFaceState::Disabled); }
void DrawForwardNormal(CDC& dc) { DrawDayMove(dc, 29, 19, 1, false, EFaceState::Normal); }
void DrawForwardHover(CDC& dc) { DrawDayMove(dc, 29, 19, 1, false, EFaceState::Hover); }
void DrawForwardDisabled(CDC& dc) { DrawDayMove(dc, 29, 19, 1, false, EFaceState::Disabled); }

} // namespace

ORVANTA_BITMAP(864, 26, 21, BitmapKind::Opaque, "honeymoon details", DrawSettingsNormal);
ORVANTA_BITMAP(863, 26, 21, BitmapKind::Opaque, "honeymoon details, lit", DrawSettingsHover);
ORVANTA_BITMAP(866, 31, 17, BitmapKind::Opaque, "move all events back a day", DrawAllBackNormal);
ORVANTA_BITMAP(872, 31, 17, BitmapKind::Opaque, "move all events back a day, lit", DrawAllBackHover);
ORVANTA_BITMAP(868, 31, 17, BitmapKind::Opaque, "move all events forward a day", DrawAllForwardNormal);
ORVANTA_BITMAP(867, 31, 17, BitmapKind::Opaque, "move all events forward a day, lit", DrawAllForwardHover);
ORVANTA_BITMAP(870, 29, 19, BitmapKind::Opaque, "move event back a day", DrawBackNormal);
ORVANTA_BITMAP(869, 29, 19, BitmapKind::Opaque, "move event back a day, lit", DrawBackHover);
ORVANTA_BITMAP(874, 29, 19, BitmapKind::Opaque, "move event back a day, disabled", DrawBackDisabled);
ORVANTA_BITMAP(865, 29, 19, BitmapKind::Opaque, "move event forward a day", DrawForwardNormal);
ORVANTA_BITMAP(871, 29, 19, BitmapKind::Opaque, "move event forward a day, lit", DrawForwardHover);
ORVANTA_BITMAP(875, 29, 19, BitmapKind::Opaque, "move event forward a day, disabled", DrawForwardDisabled);
