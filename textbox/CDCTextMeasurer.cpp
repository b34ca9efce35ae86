/*
 * Looks up the shared 16-pixel Tahoma fonts by style and measures text by having DrawText compute
 * its rectangle on a device context.
 */
#include "textbox/CDCTextMeasurer.h"

#include "framework/CSharedFonts.h"

CDCTextMeasurer::FontSet CDCTextMeasurer::ScreenFonts()
{
    // The order follows FontIndex, where bold adds 1, italic 2 and underline 4: bold with
    // underline is index 5, BoldUnderline.
    static CFont* const fonts[8] = {
        &g_FontTahoma16,          &g_FontTahoma16Bold,          &g_FontTahoma16Italic,
        &g_FontTahoma16BoldItalic, &g_FontTahoma16Underline,     &g_FontTahoma16BoldUnderline,
        &g_FontTahoma16ItalicUnderline, &g_FontTahoma16BoldItalicUnderline,
    };
    return fonts;
}

CFont* CDCTextMeasurer::ScreenFont(CTextStyle style)
{
    return ScreenFonts()[FontIndex(style)];
}

int CDCTextMeasurer::TextWidth(const CString& text, CTextStyle style)
{
    // With no DC yet, every text measures zero wide.
    if (text.IsEmpty() || !m_DC)
        return 0;
    CFont* old = m_DC->SelectObject(m_Fonts[FontIndex(style)]);
    CRect r(0, 0, 1000, 20);
    // "&" is a letter in the user's text, never a mnemonic prefix.
    m_DC->DrawText(text, &r, DT_CALCRECT | DT_NOPREFIX);
    // The DC's previous font is selected back so that measuring leaves no trace on it.
    m_DC->SelectObject(old);
    return r.Width();
}

int CDCTextMeasurer::LineHeight(CDC* dc)
{
    CFont* old = dc->SelectObject(&g_FontTahoma16);
    CRect r(0, 0, 200, 500);
    dc->DrawText("Ajlmno1ppK", &r, DT_CALCRECT | DT_WORDBREAK);
    dc->SelectObject(old);
    // The rectangle starts at 0, so its bottom is the height of the wrapped sample.
    return r.bottom;
}
