#pragma once
// The colours that the input elements share (COLORREF, 0x00BBGGRR).

#include "platform/types/WinTypes.h"

constexpr COLORREF ELEMENT_FILL = 0xFFF8EF;   // inside of boxes and lines
constexpr COLORREF ELEMENT_BORDER = 0xC0A186; // their one-pixel border
