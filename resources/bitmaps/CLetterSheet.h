#pragma once
// A letter bitmap: each letter drawn in its own cell of a glyph table, in a
// bold form font sized to the capital height asked for, centred and
// squeezed to the cell's width when it is wider, on the colour of the strip
// it will be copied onto, so the copies blend. Capitals stand from capTop
// down; nothing is drawn outside the cells.

#include "resources/bitmaps/CArtCanvas.h"

#include "platform/gdi/GdiTypes.h"

class CDC;

struct CLetterSheetLayout {
    int width;
    int height;
    const char* letters;
    const int* glyphX;
    const int* glyphWidth;
    int count;
};

class CLetterSheet {
public:
    CLetterSheet(const CLetterSheetLayout& layout, int capitalHeight, int capTop);

    // background: the paint of the strip beneath, in the sheet's own
    // coordinates; shadow: CLR_INVALID for none.
    void Draw(CDC& dc, const CArtPaint& background, COLORREF ink, COLORREF shadow) const;

private:
    CArtCoverage Glyph(char letter, int width) const;

    CLetterSheetLayout m_Layout;
    int m_CapTop;
    int m_FontPixels = 0;
};
