#pragma once
// A description broken into lines the way DrawText's word break breaks it,
// kept until the text or the width changes: a list that repaints its rows
// draws the lines one by one instead of breaking the text again (measuring
// every word) on each paint. The lines are made in the font selected when
// they are first drawn; a list draws them in that one font.

#include "platform/gdi/CDC.h"
#include "platform/text/CString.h"

#include <vector>

class CWrappedLines {
public:
    // Draws the text from (x, y) as DrawText with DT_WORDBREAK does in the
    // rectangle (x, y, x + width, bottom): the same pixels.
    void Draw(CDC* dc, const CString& text, int x, int y, int width, int bottom);

private:
    void Break(CDC* dc, const CString& text, int width);

    CString m_Text;
    int m_Width = -1;
    // The lines stand alone: no '&' to underline and none wider than the
    // width (which DrawText clips); otherwise, and when the lines pass the
    // bottom, DrawText draws the text.
    bool m_Plain = false;
    std::vector<CString> m_Lines;
    int m_LineHeight = 0;
};
