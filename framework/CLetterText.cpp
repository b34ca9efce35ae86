/*
 * Finds each character's place in a letter set's string and lays a text out as copies from the
 * letter bitmap, each with its x offset.
 */
#include "framework/CLetterText.h"

int CLetterText::GlyphIndex(ELetterSet set, wchar_t ch)
{
    const char* letters = set == ELetterSet::Heading ? HEADING_LETTERS : MENU_LETTERS;
    // Searches the NUL-terminated set from the start; the position found indexes glyphX and
    // glyphWidth directly.
    for (int i = 0; letters[i]; ++i)
        if (static_cast<wchar_t>(letters[i]) == ch)
            return i;
    return -1;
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
        // Example: "A B" with A 10 wide puts A at offset 0 and moves on to 12; the space moves on
        // to 21, where B goes.
        copies.push_back({glyphX[glyph], glyphWidth[glyph], advance});
        advance += glyphWidth[glyph] + LETTER_GAP;
    }
    return copies;
}
