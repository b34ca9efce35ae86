#pragma once
// Measures text on a device context in one of a set of eight fonts, one per
// mix of bold, italic and underline: the screen's 16-pixel Tahoma fonts, or
// any other set (printing measures in Arial).

#include "platform/gdi/CDC.h"
#include "textbox/ITextMeasurer.h"

class CDCTextMeasurer : public ITextMeasurer {
public:
    using FontSet = CFont* const*; // eight fonts, indexed by FontIndex

    CDCTextMeasurer(CDC* dc, FontSet fonts) : m_DC(dc), m_Fonts(fonts) {}

    static int FontIndex(CTextStyle style) { return (style.bold ? 1 : 0) + (style.italic ? 2 : 0) + (style.underline ? 4 : 0); }
    // The shared 16-pixel Tahoma font of a style.
    static CFont* ScreenFont(CTextStyle style);
    static FontSet ScreenFonts();

    // Height of a row of the regular screen font on the DC, as DrawText
    // wraps a sample of tall and deep letters.
    static int LineHeight(CDC* dc);

    void SetDC(CDC* dc) { m_DC = dc; }
    int TextWidth(const CString& text, CTextStyle style) override;

private:
    CDC* m_DC;
    FontSet m_Fonts;
};
