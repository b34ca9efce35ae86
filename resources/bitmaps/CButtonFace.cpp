/*
 * Picks button colours by state and draws a face in three fills, each covering the last. First
 * comes the full rounded rectangle in the border colour, then the same shape inset by one pixel
 * with the state's vertical gradient. Last comes a one-pixel top row, lit for normal and hover and
 * shadowed for pressed. Fill and Ink are also public, so callers can match text to the face.
 */
#include "resources/bitmaps/CButtonFace.h"

#include "resources/bitmaps/BitmapPalette.h"

namespace {

COLORREF Border(EFaceState state)
{
    switch (state) {
    case EFaceState::Hover:
        return PAL_WARM_EDGE;
    case EFaceState::Pressed:
        return PAL_NAVY_SOFT;
    case EFaceState::Disabled:
        return RGB(140, 158, 190);
    case EFaceState::Normal:
        break;
    }
    return PAL_STEEL_DARK;
}

} // namespace

CArtPaint CButtonFace::Fill(double top, double bottom, EFaceState state)
{
    switch (state) {
    case EFaceState::Hover:
        return CArtPaint::Vertical(top, bottom, PAL_WARM_TOP, PAL_WARM_BOTTOM);
    case EFaceState::Pressed:
        return CArtPaint::Vertical(top, bottom, RGB(178, 198, 230), RGB(224, 234, 248));
    case EFaceState::Disabled:
        return CArtPaint::Vertical(top, bottom, RGB(196, 208, 226), PAL_DISABLED_FACE);
    case EFaceState::Normal:
        break;
    }
    return CArtPaint::Vertical(top, bottom, PAL_FACE_TOP, PAL_FACE_BOTTOM);
}

COLORREF CButtonFace::Ink(EFaceState state)
{
    return state == EFaceState::Disabled ? PAL_DISABLED_INK : PAL_NAVY;
}

void CButtonFace::Draw(CArtCanvas& canvas, double left, double top, double right, double bottom, double radius,
                       EFaceState state)
{
    canvas.Fill(CArtShape::RoundRect(left, top, right, bottom, radius), Border(state));
    // The radius shrinks by one along with the inset, so the border stays one pixel wide round the
    // corners. A radius of 1 or less becomes square.
    CArtShape inner = CArtShape::RoundRect(left + 1, top + 1, right - 1, bottom - 1, radius > 1 ? radius - 1 : 0);
    canvas.Fill(inner, Fill(top + 1, bottom - 1, state));
    // A lit top row on raised faces, a shadowed one on a pressed face.
    CArtShape topRow = inner.Intersect(CArtShape::Rect(left + 1, top + 1, right - 1, top + 2));
    if (state == EFaceState::Pressed)
        canvas.Fill(topRow, RGB(150, 172, 208));
    else if (state != EFaceState::Disabled)
        canvas.Fill(topRow, PAL_WHITE, 0.8);
}
