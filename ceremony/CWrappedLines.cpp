#include "ceremony/CWrappedLines.h"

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

// Paragraphs end at CR, LF or CR LF; a break at the very end starts no
// further line; tabs count as spaces.
void CWrappedLines::Break(CDC* dc, const CString& text, int width)
{
    m_Text = text;
    m_Width = width;
    m_Lines.clear();
    m_LineHeight = dc->GetTextExtent(CString()).cy;
    m_Plain = text.Find(L'&') < 0;
    if (!m_Plain || text.IsEmpty())
        return;
    const int n = text.GetLength();
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const wchar_t c = text.GetAt(i);
        if (c != L'\r' && c != L'\n')
            continue;
        BreakParagraph(dc, text.Mid(start, i - start), width);
        if (c == L'\r' && i + 1 < n && text.GetAt(i + 1) == L'\n')
            ++i;
        start = i + 1;
    }
    if (start < n || m_Lines.empty())
        BreakParagraph(dc, text.Mid(start), width);
    for (const CString& line : m_Lines)
        m_Plain = m_Plain && dc->GetTextExtent(line).cx <= width;
}

// A line takes words while they fit; a word wider than the line stays
// whole; the spaces at a break are dropped.
void CWrappedLines::BreakParagraph(CDC* dc, const CString& text, int width)
{
    CString paragraph = text;
    paragraph.Replace(L'\t', L' ');
    const int n = paragraph.GetLength();
    int start = 0;
    for (;;) {
        int end = start;
        for (int k = start; k < n;) {
            int wordStart = k;
            while (wordStart < n && paragraph.GetAt(wordStart) == L' ')
                ++wordStart;
            int wordEnd = wordStart;
            while (wordEnd < n && paragraph.GetAt(wordEnd) != L' ')
                ++wordEnd;
            if (wordEnd == wordStart)
                break;
            const int taken = dc->GetTextExtent(paragraph.Mid(start, wordEnd - start)).cx;
            if (taken > width && end != start)
                break;
            end = wordEnd;
            k = wordEnd;
            if (taken > width)
                break;
        }
        if (end == start) // only spaces left on a paragraph's first line
            end = n;
        m_Lines.push_back(paragraph.Mid(start, end - start));
        start = end;
        while (start < n && paragraph.GetAt(start) == L' ')
            ++start;
        if (start >= n)
            return;
    }
}
