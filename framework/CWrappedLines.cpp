/*
 * Keeps a word-broken text, so that repaints draw the stored lines with TextOut. It falls back to
 * DrawText whenever the stored lines cannot give the same result.
 */
#include "framework/CWrappedLines.h"

void CWrappedLines::Draw(CDC* dc, const CString& text, int x, int y, int width, int bottom)
{
    if (width != m_Width || text != m_Text)
        Break(dc, text, width);
    // DrawText clips lines that pass the bottom.
    if (!m_Plain || y + static_cast<int>(m_Lines.size()) * m_LineHeight > bottom) {
        CRect rect(x, y, x + width, bottom);
        dc->DrawText(text, &rect, DT_WORDBREAK);
        return;
    }
    for (const CString& line : m_Lines) {
        dc->TextOut(x, y, line);
        y += m_LineHeight;
    }
}

void CWrappedLines::Break(CDC* dc, const CString& text, int width)
{
    m_Text = text;
    m_Width = width;
    m_Lines.clear();
    // The height of an empty string gives the line height of the selected font.
    m_LineHeight = dc->GetTextExtent(CString()).cy;
    m_Plain = text.Find(L'&') < 0;
    if (!m_Plain || text.IsEmpty())
        return;
    for (const CDC::TextLineOut& line : dc->WordBreakLines(text, width)) {
        m_Plain = m_Plain && line.width <= width;
        m_Lines.push_back(line.text);
    }
}
