// Tidying the markup after an edit and keeping the caret out of tags.

#include "textbox/CTextBox.h"

#include <algorithm>

namespace {

bool MatchesAt(const CString& text, int i, const CString& what)
{
    const int n = what.GetLength();
    if (i < 0 || i + n > text.GetLength())
        return false;
    for (int k = 0; k < n; ++k) {
        if (text.GetAt(i + k) != what.GetAt(k))
            return false;
    }
    return true;
}

// An index after removed characters moves back over them; one that stood
// among them lands where they were.
void ShiftForRemoval(int& index, int at, int count)
{
    if (index > at)
        index = std::max(at, index - count);
}

// Moves an index that lies strictly inside a tag starting at i to i.
void OutOfTag(int& index, int i, int tagLength)
{
    if (index > i && index < i + tagLength)
        index = i;
}

} // namespace

int CTextBox::FindLast(CString text, CString what)
{
    return FindLastFrom(text, what, text.GetLength() - 1);
}

int CTextBox::FindLastFrom(CString text, CString what, int from)
{
    for (int i = std::min(from, text.GetLength() - 1); i >= 0; --i) {
        if (MatchesAt(text, i, what))
            return i;
    }
    return -1;
}

void CTextBox::RemoveText(int at, int count)
{
    m_Text.Delete(at, count);
    ShiftForRemoval(m_CaretIndex, at, count);
    ShiftForRemoval(m_SelectionEnd, at, count);
}

void CTextBox::TidyTags()
{
    // One "<c>" per paragraph: later ones are dropped.
    bool inside = false;
    for (int i = 0; i + 3 <= m_Text.GetLength(); ++i) {
        if (CTextMarkup::IsAt(m_Text, i, "<c>")) {
            if (inside)
                RemoveText(i, 3);
            else
                inside = true;
        }
        if (CTextMarkup::BreakAt(m_Text, i))
            inside = false;
    }

    // One "</c>" per paragraph: the last one stays.
    inside = false;
    for (int w = m_Text.GetLength(); w >= 0; --w) {
        if (w > 3 && CTextMarkup::IsAt(m_Text, w - 4, "</c>")) {
            if (inside)
                RemoveText(w - 4, 4);
            else
                inside = true;
        }
        if (w > 3 && CTextMarkup::BreakAt(m_Text, w - 3))
            inside = false;
    }

    // Empty pairs go, except the one the caret stands in: a style switched
    // on with nothing selected waits there for the next letter.
    for (const char* pair : {"<b></b>", "<i></i>", "<u></u>"}) {
        for (int s = 0;; s += 7) {
            const int p = m_Text.Find(pair, s);
            if (p < 0)
                break;
            if (m_CaretIndex != p + 3)
                RemoveText(p, 7);
        }
    }

    // An opener that repeats a style still open is dropped.
    for (int style : {CTextMarkup::Bold, CTextMarkup::Italic, CTextMarkup::Underline}) {
        const char* opener = CTextMarkup::Opener(style);
        const char* closer = CTextMarkup::Closer(style);
        for (int s = 0;;) {
            const int o = m_Text.Find(opener, s);
            if (o < 0)
                break;
            const int n = m_Text.Find(opener, o + 1);
            const int c = m_Text.Find(closer, s);
            if (c < 0 && n < 0)
                break;
            if (n >= 0 && (c < 0 || n < c))
                RemoveText(n, 3);
            s = o + 1;
        }
    }
}

void CTextBox::NormaliseCaret()
{
    const int length = m_Text.GetLength();
    for (int i = 0; i + 3 <= length; ++i) {
        if (CTextMarkup::CloserAt(m_Text, i) >= 0) {
            OutOfTag(m_CaretIndex, i, 4);
            OutOfTag(m_SelectionEnd, i, 4);
        }
        if (CTextMarkup::OpenerAt(m_Text, i) >= 0 || CTextMarkup::BreakAt(m_Text, i)) {
            OutOfTag(m_CaretIndex, i, 3);
            OutOfTag(m_SelectionEnd, i, 3);
        }
    }
    m_CaretIndex = std::clamp(m_CaretIndex, 0, length);
    m_SelectionEnd = std::clamp(m_SelectionEnd, 0, length);

    // Never outside the end of a centred text, nor before its start.
    const bool endsCentred = length >= 4 && CTextMarkup::IsAt(m_Text, length - 4, "</c>");
    const bool startsCentred = CTextMarkup::IsAt(m_Text, 0, "<c>");
    for (int* index : {&m_CaretIndex, &m_SelectionEnd}) {
        if (*index == length && endsCentred)
            *index -= 4;
        if (*index == 0 && startsCentred)
            *index += 3;
    }
    if (m_CaretIndex > 2 && CTextMarkup::BreakAt(m_Text, m_CaretIndex - 3) && CTextMarkup::IsAt(m_Text, m_CaretIndex, "<c>")) {
        if (m_SelectionEnd == m_CaretIndex)
            m_SelectionEnd += 3;
        m_CaretIndex += 3;
    }
    // An index just after "</c>" or just before "<c>" moves into the centred text.
    for (int* index : {&m_CaretIndex, &m_SelectionEnd}) {
        if (*index > 3 && CTextMarkup::IsAt(m_Text, *index - 4, "</c>"))
            *index -= 4;
        if (CTextMarkup::IsAt(m_Text, *index, "<c>"))
            *index += 3;
    }

    // The styles in force at the two indexes.
    BYTE on[CTextMarkup::StyleCount] = {};
    for (int i = 0; i <= length; ++i) {
        if (i >= 3) {
            const int style = CTextMarkup::OpenerAt(m_Text, i - 3);
            if (style >= 0)
                on[style] = 1;
        }
        if (i >= 4) {
            const int style = CTextMarkup::CloserAt(m_Text, i - 4);
            if (style >= 0)
                on[style] = 0;
        }
        for (int s = 0; s < CTextMarkup::StyleCount; ++s) {
            if (i == m_CaretIndex)
                StartFlag(s) = on[s];
            if (i == m_SelectionEnd)
                EndFlag(s) = on[s];
        }
    }
    Relayout();
}

void CTextBox::ToggleLineMarker()
{
    const int row = (m_CaretPoint.y - m_Y) / RowHeight + 1;
    constexpr int count = 200;
    int found = -1;
    int firstFree = -1;
    for (int i = 0; i < count; ++i) {
        if (m_LineMarkers[i] == row)
            found = i;
        if (m_LineMarkers[i] == 0 && firstFree < 0)
            firstFree = i;
    }
    if (found >= 0) {
        for (int i = found; i + 1 < count; ++i)
            m_LineMarkers[i] = m_LineMarkers[i + 1];
    } else if (firstFree >= 0) {
        m_LineMarkers[firstFree] = row;
    }
}

void CTextBox::RemoveEmptyBold()
{
    for (int p = m_Text.Find("<b></b>"); p >= 0 && p + 7 < m_Text.GetLength(); p = m_Text.Find("<b></b>", p))
        RemoveText(p, 7);
}
