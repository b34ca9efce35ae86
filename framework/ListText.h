#pragma once
// Measuring and drawing the text of a custom-drawn list row in one of the
// shared fonts, the font put back afterwards.

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/text/CString.h"

// The height of the text broken into lines of at most width pixels.
inline int TextHeight(CDC* dc, CFont* font, const CString& text, int width)
{
    CFont* old = dc->SelectObject(font);
    CRect r(0, 0, width, 1000);
    dc->DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK);
    dc->SelectObject(old);
    return r.Height();
}

// The width of the text on one line.
inline int TextWidth(CDC* dc, CFont* font, const CString& text)
{
    CFont* old = dc->SelectObject(font);
    CRect r(0, 0, 10000, 1000);
    dc->DrawText(text, &r, DT_CALCRECT | DT_SINGLELINE);
    dc->SelectObject(old);
    return r.Width();
}

inline void DrawTextIn(CDC* dc, CFont* font, const CString& text, CRect r, UINT format)
{
    CFont* old = dc->SelectObject(font);
    dc->DrawText(text, &r, format);
    dc->SelectObject(old);
}
