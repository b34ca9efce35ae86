#include "framework/CLetterText.h"

// Heading letters (bitmap 936): A to Z, then "&"; the last slot is unused.
const int CLetterText::HeadingGlyphX[LETTER_GLYPHS] = {0,   13,  23,  34,  45,  54,  63,  75,  85,  91,
                                                       99,  109, 117, 129, 139, 152, 162, 175, 186, 196,
                                                       208, 220, 233, 252, 264, 276, 286, 0};
const int CLetterText::HeadingGlyphWidth[LETTER_GLYPHS] = {13, 10, 11, 11, 9,  9,  12, 10, 6,  8,
                                                           10, 8,  12, 10, 13, 10, 13, 11, 10, 12,
                                                           12, 13, 19, 12, 12, 10, 14, 0};
// Menu letters (bitmaps 933, 934, 935): A to Z, ".", "&".
const int CLetterText::MenuGlyphX[LETTER_GLYPHS] = {0,   12,  22,  34,  47,  58,  67,  81,  93,  100,
                                                    109, 120, 129, 144, 156, 170, 179, 193, 204, 214,
                                                    227, 238, 249, 266, 276, 289, 301, 303};
const int CLetterText::MenuGlyphWidth[LETTER_GLYPHS] = {11, 9,  10, 11, 9,  9,  12, 10, 6,  7,
                                                        10, 8,  12, 10, 12, 9,  12, 11, 10, 12,
                                                        10, 10, 16, 10, 12, 9,  2,  13};

int CLetterText::GlyphIndex(ELetterSet set, wchar_t ch)
{
    if (ch >= L'A' && ch <= L'Z')
        return ch - L'A';
    if (set == ELetterSet::Heading)
        return ch == L'&' ? 26 : -1;
    if (ch == L'.')
        return 26;
    return ch == L'&' ? 27 : -1;
}

std::vector<CLetterCopy> CLetterText::Layout(ELetterSet set, const CString& text, const int* glyphX,
                                             const int* glyphWidth)
{
    std::vector<CLetterCopy> copies;
    int advance = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t ch = text[i];
        if (ch == L' ') {
            advance += LETTER_SPACE_ADVANCE;
            continue;
        }
        int glyph = GlyphIndex(set, ch);
        if (glyph < 0)
            continue;
        copies.push_back({glyphX[glyph], glyphWidth[glyph], advance});
        advance += glyphWidth[glyph] + LETTER_GAP;
    }
    return copies;
}
