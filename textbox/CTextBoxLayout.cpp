// Placing the caret and the selection end in the layout, centring, and
// keeping the caret in view.

#include "textbox/CTextBoxScrollBar.h"
#include "textbox/CTextBoxWalk.h"

#include <algorithm>

// A single-line box gets 1 << 24 pixels, so no real line ever reaches the wrap point.
int CTextBox::RowWidth() const
{
    // A single-line box shows one line that scrolls sideways; it never wraps.
    return m_MultiLine ? m_TextRect.Width() : (1 << 24);
}

// Drops the leading spaces of a piece that starts a row and returns how many went; a lone " " is
// kept. Example: "  ab" at x0 0 becomes "ab" and returns 2.
int CTextBox::TrimRowStart(CString& piece, int x0)
{
    if (x0 != 0 || piece == " ")
        return 0;
    const int before = piece.GetLength();
    piece.TrimLeft(L' ');
    return before - piece.GetLength();
}

// 1 when the last "<c>" found searching back from index lies after the last "</c>", which means
// centring is open there.
BYTE CTextBox::CentredAt(int index) const
{
    return FindLastFrom(m_Text, "<c>", index) > FindLastFrom(m_Text, "</c>", index) ? 1 : 0;
}

// True for a break piece when index sits right after its break markup.
bool CTextBox::StartsNextRow(const CLayoutPiece& p, int index) const
{
    return p.isBreak && CTextMarkup::BreakAt(m_Text, index - CTextMarkup::BreakLength);
}

// A caret right after a break stands at the start of the next row, in its
// middle when a "<c>" is open there.
CRect CTextBox::NextRowStart(const CLayoutPiece& p, int index)
{
    // Sets m_CentredAtStart as a side effect. Example: a 400-pixel text area puts a centred caret
    // 200 pixels in from its left edge.
    m_CentredAtStart = CentredAt(index - 1);
    const int left = m_TextRect.left + (m_CentredAtStart ? m_TextRect.Width() / 2 : 0);
    const int top = p.top + RowHeight;
    return CRect(left, top, m_TextRect.right, top + 20);
}

// Returns layout coordinates, the piece's top plus m_ScrollY. Only the caret moves past a break to
// the next row.
CPoint CTextBox::PointInPiece(const CLayoutPiece& p, int index, bool caret)
{
    if (caret && StartsNextRow(p, index)) {
        const CRect start = NextRowStart(p, index);
        return CPoint(start.left, start.top + m_ScrollY);
    }
    const int count = p.CountBefore(index);
    const int x = p.left + (count > 0 ? Measurer().TextWidth(p.piece.Left(count), p.style) : 0);
    return CPoint(x, p.top + m_ScrollY);
}

// One walk places both ends, and returning false at the selection end stops it. An empty text
// leaves both points as they were.
void CTextBox::Relayout()
{
    if (m_Text.IsEmpty())
        return;
    bool caretPlaced = false;
    WalkLayout([&](const CLayoutPiece& p) {
        // caretPlaced keeps later pieces, which also reach the caret, from moving it again.
        if (!caretPlaced && p.indexAfter >= m_CaretIndex) {
            m_CaretPoint = PointInPiece(p, m_CaretIndex, true);
            caretPlaced = true;
        }
        if (p.indexAfter >= m_SelectionEnd) {
            m_SelEndPoint = PointInPiece(p, m_SelectionEnd, false);
            return false;
        }
        return true;
    });
}

void CTextBox::PlaceCaretAndScroll()
{
    if (m_Text.IsEmpty()) {
        // An empty box keeps its caret at the top-left of the text area.
        const int top = m_TextRect.top - m_ScrollY;
        EnsureCaretVisible(0, CString(), CRect(m_TextRect.left, top, m_TextRect.right, top + 20));
        // Turns the scrolled point set by EnsureCaretVisible back into the layout coordinates that
        // Relayout keeps.
        m_CaretPoint.y += m_ScrollY;
        return;
    }
    WalkLayout([&](const CLayoutPiece& p) {
        if (p.indexAfter < m_CaretIndex)
            return true;
        if (StartsNextRow(p, m_CaretIndex))
            EnsureCaretVisible(0, CString(), NextRowStart(p, m_CaretIndex));
        else
            EnsureCaretVisible(p.CountBefore(m_CaretIndex), p.piece, CRect(p.left, p.top, m_TextRect.right, p.top + 20));
        m_CaretPoint.y += m_ScrollY;
        return false;
    });
}

void CTextBox::EnsureCaretVisible(int count, const CString& piece, const CRect& pieceRect)
{
    const int caretX = pieceRect.left + (count > 0 ? Measurer().TextWidth(piece.Left(count), RunStyle()) : 0);
    int caretY = pieceRect.top;
    // Scrolls down so the 20-pixel caret row has 5 pixels below it, clamped to the content and to
    // 0, or scrolls up to 2 pixels above the caret. Example: m_Height 100, scroll 0, depth 90
    // gives 110 > 100, so scroll becomes 15 and the caret moves 15 pixels up.
    const int depth = caretY - (m_Y + m_PadY) + m_ScrollY;
    const int oldScroll = m_ScrollY;
    const int areaHeight = m_TextRect.Height();
    if (depth + 20 > m_ScrollY + m_Height) {
        m_ScrollY = std::max(0, depth + 25 - m_Height);
        if (m_ScrollY + areaHeight > m_ContentHeight)
            m_ScrollY = std::max(0, m_ContentHeight - areaHeight);
    } else if (depth < m_ScrollY) {
        m_ScrollY = std::max(0, depth - 2);
    }
    caretY -= m_ScrollY - oldScroll;
    m_CaretPoint = CPoint(caretX, caretY);
    UpdateScrollRange();
}

// Sums piece widths from index up to and including the piece where Fit cuts the row, then restores
// the saved run style flags.
int CTextBox::MeasureLineWidth(int index)
{
    const BYTE saved[CTextMarkup::StyleCount] = {m_RunBold, m_RunItalic, m_RunUnderline, m_RunCentred};
    ITextMeasurer& measurer = Measurer();
    const int length = m_Text.GetLength();
    int lineX = 0;
    int sum = 0;
    while (index < length) {
        int skipped = 0;
        const CString run = NextRun(index, skipped);
        BYTE cut = 0;
        CString piece = run.IsEmpty() ? CString() : Fit(run, lineX, cut, measurer);
        // A piece that did not end the row is its whole run, so the index
        // stays where the run ended, whatever spaces the row start drops.
        TrimRowStart(piece, lineX);
        // Measured after trimming, so spaces dropped at a row start add no width.
        const int width = measurer.TextWidth(piece, RunStyle());
        sum += width;
        if (cut)
            break;
        lineX += width;
    }
    for (int s = 0; s < CTextMarkup::StyleCount; ++s)
        RunFlag(s) = saved[s];
    return sum;
}

// Any style other than Bold, Italic or Underline maps to the centring flag; EndFlag does the same
// for the selection end.
BYTE& CTextBox::StartFlag(int style)
{
    switch (style) {
    case CTextMarkup::Bold:
        return m_BoldAtStart;
    case CTextMarkup::Italic:
        return m_ItalicAtStart;
    case CTextMarkup::Underline:
        return m_UnderlineAtStart;
    default:
        return m_CentredAtStart;
    }
}

BYTE& CTextBox::EndFlag(int style)
{
    switch (style) {
    case CTextMarkup::Bold:
        return m_BoldAtEnd;
    case CTextMarkup::Italic:
        return m_ItalicAtEnd;
    case CTextMarkup::Underline:
        return m_UnderlineAtEnd;
    default:
        return m_CentredAtEnd;
    }
}

// The last tag before each end wins: an opener sets its flag to 1, a closer sets it to 0. Example:
// a caret between "<b>" and "</b>" gets bold 1 at the start.
void CTextBox::UpdateStyleFlags()
{
    for (int s = 0; s < CTextMarkup::StyleCount; ++s)
        StartFlag(s) = EndFlag(s) = 0;
    const int length = m_Text.GetLength();
    for (int i = 0; i < length; ++i) {
        int style = CTextMarkup::OpenerAt(m_Text, i);
        BYTE value = 1;
        if (style < 0) {
            style = CTextMarkup::CloserAt(m_Text, i);
            value = 0;
        }
        if (style < 0)
            continue;
        if (i < m_CaretIndex)
            StartFlag(style) = value;
        if (i < m_SelectionEnd)
            EndFlag(style) = value;
    }
}

// The visible range is the text area's height.
void CTextBox::UpdateScrollRange()
{
    m_ScrollRange = m_TextRect.Height();
    BarSetRange(m_ScrollBar, m_ContentHeight, m_ScrollRange, m_ScrollY);
}
