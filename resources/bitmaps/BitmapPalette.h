#pragma once
// The colours the bitmaps share. The first group repeats colours the forms
// paint themselves (so opaque bitmaps blend with what lies around them);
// the rest is the bitmaps' own look: steel blue and pale cyan fields, white,
// navy text and warm accents for what the pointer lights up.

#include "platform/types/WinTypes.h"

// Painted by the forms.
constexpr COLORREF PAL_CAPTION_BAR = RGB(150, 170, 200);
constexpr COLORREF PAL_CAPTION_LINE1 = RGB(133, 152, 180); // rows 23, 24, 25 of the caption bar
constexpr COLORREF PAL_CAPTION_LINE2 = RGB(112, 131, 159);
constexpr COLORREF PAL_CAPTION_LINE3 = RGB(61, 81, 108);
constexpr COLORREF PAL_FRAME_BAND = RGB(223, 240, 253);
constexpr COLORREF PAL_FRAME_BACKGROUND = RGB(179, 203, 236);
constexpr COLORREF PAL_HEADING_STRIP = RGB(144, 171, 212);
constexpr COLORREF PAL_MENU_PANEL = RGB(157, 169, 202);
constexpr COLORREF PAL_MENU_HEADER = RGB(132, 142, 170);
constexpr COLORREF PAL_INPUT_FILL = RGB(239, 248, 255); // check boxes, drop-downs, the formatting bar
constexpr COLORREF PAL_DROP_BUTTON = RGB(172, 201, 228);
constexpr COLORREF PAL_SPIN_COLUMN = RGB(190, 214, 239);
constexpr COLORREF PAL_GROOVE_DARK = RGB(149, 173, 206);
constexpr COLORREF PAL_GROOVE_LIGHT = RGB(200, 225, 255);

// The bitmaps' own.
constexpr COLORREF PAL_STEEL_BLUE = RGB(144, 171, 212);
constexpr COLORREF PAL_PALE_CYAN = RGB(221, 245, 255);
constexpr COLORREF PAL_WHITE = RGB(255, 255, 255);
constexpr COLORREF PAL_NAVY = RGB(28, 46, 98);
constexpr COLORREF PAL_NAVY_SOFT = RGB(64, 86, 138);
constexpr COLORREF PAL_STEEL_DARK = RGB(84, 108, 154);
constexpr COLORREF PAL_STEEL_LIGHT = RGB(200, 216, 240);
constexpr COLORREF PAL_FACE_TOP = RGB(250, 252, 255);
constexpr COLORREF PAL_FACE_BOTTOM = RGB(204, 219, 242);
constexpr COLORREF PAL_WARM_TOP = RGB(255, 247, 228);
constexpr COLORREF PAL_WARM_BOTTOM = RGB(255, 208, 134);
constexpr COLORREF PAL_WARM_EDGE = RGB(188, 124, 46);
constexpr COLORREF PAL_WARM_DEEP = RGB(222, 146, 52);
constexpr COLORREF PAL_GOLD = RGB(232, 184, 82);
constexpr COLORREF PAL_CORAL = RGB(222, 96, 70);
constexpr COLORREF PAL_DISABLED_FACE = RGB(172, 189, 214);
constexpr COLORREF PAL_DISABLED_INK = RGB(126, 144, 176);
