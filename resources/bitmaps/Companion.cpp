// The reminder companion's window pieces and its icon.

#include "resources/bitmaps/BitmapRecipe.h"

namespace {

const COLORREF kFrame = RGB(0x1D, 0x53, 0xA0);
const COLORREF kBand = RGB(0x58, 0xA3, 0xFF);
const COLORREF kPanel = RGB(0x30, 0x7B, 0xE5);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kWarm = RGB(232, 120, 48);
const COLORREF kWarmEdge = RGB(150, 60, 20);
const COLORREF kHighlight = RGB(255, 214, 90);

// A 16 x 16 close button at (x, y) with a white cross.
void DrawCloseGlyph(CDC& dc, int x, int y, COLORREF face, COLORREF edge)
{
    dc.FillSolidRect(x, y, 16, 16, edge);
    dc.FillSolidRect(x + 1, y + 1, 14, 14, face);
    for (int i = 0; i < 8; ++i) {
        for (int t = 0; t < 2; ++t) {
            dc.SetPixel(x + 4 + i + t, y + 4 + i, kWhite);
            dc.SetPixel(x + 11 - i + t, y + 4 + i, kWhite);
        }
    }
}

void DrawBackground(CDC& dc)
{
    dc.FillSolidRect(0, 0, 300, 124, kFrame);
    dc.FillSolidRect(1, 1, 298, 20, kBand);    // rows 1 to 20
    dc.FillSolidRect(1, 22, 298, 80, kPanel);  // rows 22 to 101
    dc.FillSolidRect(1, 103, 298, 20, kBand);  // rows 103 to 122; row 123 is the frame
    DrawCloseGlyph(dc, 281, 3, RGB(0x3A, 0x86, 0xF0), kFrame);
}

void DrawCloseHighlighted(CDC& dc)
{
    DrawCloseGlyph(dc, 0, 0, kWarm, kWarmEdge);
}

// A triangle arrow on the bottom band's colour, pointing left or right.
void DrawArrow(CDC& dc, bool right, COLORREF fill)
{
    dc.FillSolidRect(0, 0, 16, 16, kBand);
    // Columns 3 to 12; the point at one end, the base (rows 1 to 14) at the other.
    for (int c = 0; c < 10; ++c) {
        int half = 1 + c * 6 / 9;
        int x = right ? 12 - c : 3 + c;
        for (int y = 8 - half; y < 8 + half; ++y)
            dc.SetPixel(x, y, (y == 8 - half || y == 7 + half || c == 9) ? kFrame : fill);
    }
}

void DrawNextHighlighted(CDC& dc) { DrawArrow(dc, true, kHighlight); }
void DrawPreviousNormal(CDC& dc) { DrawArrow(dc, false, kWhite); }
void DrawPreviousHighlighted(CDC& dc) { DrawArrow(dc, false, kHighlight); }
void DrawNextNormal(CDC& dc) { DrawArrow(dc, true, kWhite); }

// The companion's icon: a white check-list page with two ticks on blue.
void DrawCompanionIcon(CDC& dc)
{
    dc.FillSolidRect(0, 0, 32, 32, kPanel);
    dc.FillSolidRect(7, 3, 18, 26, kFrame);
    dc.FillSolidRect(8, 4, 16, 24, kWhite);
    for (int row = 0; row < 2; ++row) {
        int y = 10 + row * 9;
        for (int t = 0; t < 2; ++t) {
            dc.SetPixel(10 + t, y + t, kFrame);
            dc.SetPixel(11 + t, y + 1 + t, kFrame);
            for (int i = 0; i < 4; ++i)
                dc.SetPixel(13 + i, y + 1 - i + t, kFrame);
        }
        dc.FillSolidRect(18, y, 4, 1, kPanel);
    }
}

} // namespace

ORVANTA_BITMAP(128, 32, 32, BitmapKind::Opaque, "companion icon", DrawCompanionIcon);
ORVANTA_BITMAP(129, 300, 124, BitmapKind::Opaque, "reminder window background", DrawBackground);
ORVANTA_BITMAP(130, 16, 16, BitmapKind::Opaque, "reminder close, pointer over it", DrawCloseHighlighted);
ORVANTA_BITMAP(131, 16, 16, BitmapKind::Opaque, "next reminder, pointer over it", DrawNextHighlighted);
ORVANTA_BITMAP(132, 16, 16, BitmapKind::Opaque, "previous reminder", DrawPreviousNormal);
ORVANTA_BITMAP(133, 16, 16, BitmapKind::Opaque, "previous reminder, pointer over it", DrawPreviousHighlighted);
ORVANTA_BITMAP(134, 16, 16, BitmapKind::Opaque, "next reminder", DrawNextNormal);
