#pragma once
// Headings and menu texts are not drawn with a font: each letter is copied
// from a letter bitmap, found by its index in a table of source x positions
// and widths (resources/bitmaps/LetterGlyphTables.h, which the bitmaps are
// drawn to). This lays a text out into those copies.

#include "platform/text/CString.h"
#include "resources/bitmaps/LetterGlyphTables.h"

#include <vector>

constexpr int LETTER_GLYPHS = 28;
constexpr int LETTER_SPACE_ADVANCE = 9;
constexpr int LETTER_GAP = 2;

// The two letter sets: headings have "&" after Z; menus have "." and then "&".
enum class ELetterSet { Heading, Menu };

struct CLetterCopy {
    int m_SourceX;
    int m_Width;
    int m_Offset; // from the start x of the text
};

class CLetterText {
public:
    // Index of a character in the set's tables, or -1 when the set has no
    // letter for it (such characters are left out and take no room).
    static int GlyphIndex(ELetterSet set, wchar_t ch);

    // A space moves on 9 pixels; a listed letter is copied and moves on by
    // its width + 2.
    static std::vector<CLetterCopy> Layout(ELetterSet set, const CString& text, const int* glyphX,
                                           const int* glyphWidth);
};
