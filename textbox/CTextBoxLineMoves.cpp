// Where Up, Down, Home and End take the caret. Displayed rows depend on
// wrapping, fonts and centring, so each move walks the layout from the start
// as the paint does; the caret keeps its column, counted in characters
// without the tags.

#include "textbox/CTextBoxWalk.h"

struct CTextBox::CLayoutRow {
    int start = 0;              // first index of the row
    int end = 0;                // end of its text: where its break starts, or the wrap point
    int after = 0;              // index after its last piece, past its break
    bool endsWithBreak = false;
};

std::vector<CTextBox::CLayoutRow> CTextBox::LayoutRows()
{
    std::vector<CLayoutRow> rows;
    CLayoutRow row;
    WalkLayout([&](const CLayoutPiece& p) {
        row.after = p.indexAfter;
        if (!p.cut)
            return true;
        row.endsWithBreak = p.isBreak;
        row.end = p.isBreak ? p.indexAfter - CTextMarkup::BreakLength : p.indexAfter;
        rows.push_back(row);
        row = CLayoutRow();
        row.start = p.indexAfter;
        // A wrapped row shows without the spaces it starts with.
        while (!p.isBreak && row.start < m_Text.GetLength() && m_Text.GetAt(row.start) == L' ')
            ++row.start;
        row.after = row.start;
        return true;
    });
    row.end = row.after = m_Text.GetLength();
    rows.push_back(row);
    return rows;
}

// The row the caret is drawn on: a caret at a wrap point ends its row, one
// right after a break starts the next.
int CTextBox::CaretRow(const std::vector<CLayoutRow>& rows) const
{
    const int last = static_cast<int>(rows.size()) - 1;
    for (int r = 0; r < last; ++r) {
        if (m_CaretIndex < rows[r].after || (m_CaretIndex == rows[r].after && !rows[r].endsWithBreak))
            return r;
    }
    return last;
}

int CTextBox::PlainCharacters(int from, int to) const
{
    int count = 0;
    for (int i = from; i < to;) {
        if (CTextMarkup::OpenerAt(m_Text, i) >= 0 || CTextMarkup::BreakAt(m_Text, i))
            i += CTextMarkup::OpenerLength;
        else if (CTextMarkup::CloserAt(m_Text, i) >= 0)
            i += CTextMarkup::CloserLength;
        else {
            ++count;
            ++i;
        }
    }
    return count;
}

// Past the opening tags at index, so that typing there takes their styles;
// at the start of a paragraph only past its "<c>".
int CTextBox::StepOverOpeners(int index, bool onlyCentre) const
{
    const int length = m_Text.GetLength();
    if (onlyCentre)
        return CTextMarkup::IsAt(m_Text, index, "<c>") ? index + CTextMarkup::OpenerLength : index;
    while (index + CTextMarkup::OpenerLength < length && CTextMarkup::OpenerAt(m_Text, index) >= 0)
        index += CTextMarkup::OpenerLength;
    return index;
}

// The index after the column's characters in the row; on a shorter row the
// end of its text, in front of the tags that close it.
int CTextBox::IndexAtColumn(const CLayoutRow& row, int column) const
{
    int i = row.start;
    for (int counted = 0; counted < column && i < row.end; ++counted) {
        while (CTextMarkup::OpenerAt(m_Text, i) >= 0 || CTextMarkup::CloserAt(m_Text, i) >= 0)
            i += CTextMarkup::OpenerAt(m_Text, i) >= 0 ? CTextMarkup::OpenerLength : CTextMarkup::CloserLength;
        if (i < row.end)
            ++i;
    }
    if (i < row.end || column == 0)
        return StepOverOpeners(i, i == row.start && CTextMarkup::BreakAt(m_Text, i - CTextMarkup::BreakLength));
    int end = row.end;
    for (;;) {
        if (end - CTextMarkup::OpenerLength >= row.start && CTextMarkup::OpenerAt(m_Text, end - CTextMarkup::OpenerLength) >= 0)
            end -= CTextMarkup::OpenerLength;
        else if (end - CTextMarkup::CloserLength >= row.start && CTextMarkup::CloserAt(m_Text, end - CTextMarkup::CloserLength) >= 0)
            end -= CTextMarkup::CloserLength;
        else
            break;
    }
    // An empty centred paragraph: inside it.
    if (CTextMarkup::BreakAt(m_Text, end - CTextMarkup::BreakLength) && CTextMarkup::IsAt(m_Text, end, "<c>"))
        end += CTextMarkup::OpenerLength;
    return end;
}

int CTextBox::IndexBelow()
{
    const std::vector<CLayoutRow> rows = LayoutRows();
    const int r = CaretRow(rows);
    if (r + 1 >= static_cast<int>(rows.size()))
        return m_CaretIndex;
    return IndexAtColumn(rows[r + 1], PlainCharacters(rows[r].start, m_CaretIndex));
}

int CTextBox::IndexAbove()
{
    const std::vector<CLayoutRow> rows = LayoutRows();
    const int r = CaretRow(rows);
    if (r == 0)
        return m_CaretIndex;
    return IndexAtColumn(rows[r - 1], PlainCharacters(rows[r].start, m_CaretIndex));
}

int CTextBox::LineStartIndex()
{
    const std::vector<CLayoutRow> rows = LayoutRows();
    return rows[CaretRow(rows)].start;
}

// The end of the caret's paragraph: after its last character, in front of
// the tags and the break that close it; past any wrap points.
int CTextBox::ParagraphEndIndex()
{
    const int length = m_Text.GetLength();
    int result = m_CaretIndex;
    for (int i = m_CaretIndex; i < length && !CTextMarkup::BreakAt(m_Text, i);) {
        if (CTextMarkup::OpenerAt(m_Text, i) >= 0)
            i += CTextMarkup::OpenerLength;
        else if (CTextMarkup::CloserAt(m_Text, i) >= 0)
            i += CTextMarkup::CloserLength;
        else
            result = ++i;
    }
    return result;
}
