// The seven skin strips the screens tile into their panels. They are tiled
// from the top-left corner in pieces of 100 rows at any width, so each is a
// plain field: pale cyan lists, steel-blue boxes, white, and for each of
// them the lit field the pointer brings.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"

namespace {

void Field(CDC& dc, int width, COLORREF colour) { dc.FillSolidRect(0, 0, width, 100, colour); }

void DrawStrip1(CDC& dc) { Field(dc, 507, PAL_PALE_CYAN); }
void DrawStrip2(CDC& dc) { Field(dc, 533, RGB(232, 240, 252)); }
void DrawStrip3(CDC& dc) { Field(dc, 533, PAL_STEEL_LIGHT); }
void DrawStrip4(CDC& dc) { Field(dc, 533, PAL_STEEL_BLUE); }
void DrawStrip5(CDC& dc) { Field(dc, 500, PAL_WHITE); }
void DrawStrip6(CDC& dc) { Field(dc, 533, RGB(255, 241, 216)); }
void DrawStrip7(CDC& dc) { Field(dc, 533, RGB(178, 200, 236)); }

} // namespace

ORVANTA_BITMAP(718, 507, 100, BitmapKind::Opaque, "skin 1: pale cyan", DrawStrip1);
ORVANTA_BITMAP(768, 533, 100, BitmapKind::Opaque, "skin 2: row box", DrawStrip2);
ORVANTA_BITMAP(1028, 533, 100, BitmapKind::Opaque, "skin 3: light steel", DrawStrip3);
ORVANTA_BITMAP(767, 533, 100, BitmapKind::Opaque, "skin 4: steel blue", DrawStrip4);
ORVANTA_BITMAP(802, 500, 100, BitmapKind::Opaque, "skin 5: white", DrawStrip5);
ORVANTA_BITMAP(900, 533, 100, BitmapKind::Opaque, "skin 6: row box, lit", DrawStrip6);
ORVANTA_BITMAP(905, 533, 100, BitmapKind::Opaque, "skin 7: steel blue, lit", DrawStrip7);
