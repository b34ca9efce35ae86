// Heading letters: white capitals with a navy shadow on the steel-blue
// heading strip that the frame paints under every form's heading. The
// letters are copied 8 rows into the 30-row strip, so capitals 15 rows tall
// from the top of the bitmap sit in the strip's middle.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CLetterSheet.h"
#include "resources/bitmaps/LetterGlyphTables.h"

namespace {

void DrawHeadingLetters(CDC& dc)
{
    CLetterSheet sheet({300, 20, HEADING_LETTERS, HEADING_LETTER_X, HEADING_LETTER_WIDTH, HEADING_LETTER_COUNT},
                       15, 0);
    sheet.Draw(dc, PAL_HEADING_STRIP, PAL_WHITE, RGB(40, 62, 112));
}

} // namespace

ORVANTA_BITMAP(936, 300, 20, BitmapKind::Opaque, "heading letters", DrawHeadingLetters);
