// Press, drag and release on a text box; word and paragraph selection; the
// mapping of a point to an index through the layout.

#include "textbox/CTextBoxScrollBar.h"
#include "textbox/MousePosition.h"
#include "platform/ui/WinUser.h"
#include "textbox/CTextBoxWalk.h"

#include <algorithm>

int g_MouseX = 0;
int g_MouseY = 0;

bool CTextBox::InScrollBarColumn(int x) const
{
    const int left = m_X + m_ScrollBar.m_X;
    return m_MultiLine && left < x && x < left + m_ScrollBar.m_Width;
}

int CTextBox::PointerX() const
{
    // A single-line box scrolls sideways; its layout is unscrolled.
    return m_MousePoint.x + (m_MultiLine ? 0 : m_ScrollX);
}

void CTextBox::OnLButtonDown(UINT, int x, int y)
{
    m_PressX = x;
    m_HoldDigits = false;
    if (!m_Enabled)
        return;
    if (!m_MultiLine)
        m_SingleLinePress = 1;
    m_ButtonDown = 1;
    m_JustPressed = 1;
    if (InScrollBarColumn(x)) {
        BarBeginDrag(m_ScrollBar, x - m_X, g_MouseY);
        m_ScrollDrag = 1;
    } else {
        m_MousePoint = CPoint(x, y);
        if (m_MultiLine && m_X < x && x < m_X + m_Width && y > m_Y)
            CaretFromPoint();
    }
    if (!m_MultiLine) {
        // The caret goes under the press now, not only at the next paint, so
        // a release that comes before any paint still selects nothing.
        PlaceCaretUnderPress();
        m_CaretFromClick = 1;
    }
    m_Focused = 1;
}

void CTextBox::OnMouseMove(UINT flags, int x, int y)
{
    g_MouseX = x - m_X;
    g_MouseY = y - m_Y;
    for (int b = 0; b < BarButtonCount; ++b) {
        const CRect range = BarButtonRange(b);
        m_BarHover[b] = (x >= m_X + range.left && x <= m_X + range.right && y >= m_Y + range.top && y <= m_Y + range.bottom) ? 1 : 0;
    }
    if (!InScrollBarColumn(x) && !m_ScrollDrag && (flags & MK_LBUTTON) && m_ButtonDown) {
        m_MousePoint = CPoint(x, y);
        DragSelectionTo();
    }
    m_JustPressed = 0;
    if (BarDragTo(m_ScrollBar, y - m_Y))
        BarUpdateRange(m_ScrollBar, m_ContentHeight, m_ScrollRange, m_ScrollY);
}

void CTextBox::OnLButtonUp(UINT, int x, int y)
{
    if (!m_Enabled || !m_ButtonDown)
        return;
    m_JustPressed = 0;
    m_MousePoint = CPoint(x, y);
    OnBarRelease(x, y);
    if (!InScrollBarColumn(x) && !m_ScrollDrag) {
        if (m_MultiLine || x < m_PressX - 1 || x > m_PressX + 1)
            SelectionEndFromPoint();
        else
            m_SelectionEnd = m_CaretIndex; // a plain click selects nothing
        if (m_CaretIndex > m_SelectionEnd)
            SwapSelectionEnds();
    }
    BarEndDrag(m_ScrollBar);
    m_ButtonDown = 0;
    m_ScrollDrag = 0;
}

void CTextBox::SwapSelectionEnds()
{
    std::swap(m_CaretIndex, m_SelectionEnd);
    std::swap(m_CaretPoint, m_SelEndPoint);
    for (int s = 0; s < CTextMarkup::StyleCount; ++s)
        std::swap(StartFlag(s), EndFlag(s));
}

void CTextBox::SelectWord()
{
    if (!m_Enabled || !m_Visible)
        return;
    // Boundaries are searched before the caret, so a caret at the end of a
    // word selects that word rather than the space after it.
    const int space = FindLastFrom(m_Text, " ", m_CaretIndex - 1);
    const int brk = FindLastFrom(m_Text, CTextMarkup::Break(), m_CaretIndex - 1);
    const int start = std::max(space >= 0 ? space + 1 : 0, brk >= 0 ? brk + CTextMarkup::BreakLength : 0);
    const int spaceAfter = m_Text.Find(" ", m_CaretIndex);
    const int brkAfter = m_Text.Find(CTextMarkup::Break(), m_CaretIndex);
    int end = m_Text.GetLength();
    if (spaceAfter >= 0)
        end = std::min(end, spaceAfter);
    if (brkAfter >= 0)
        end = std::min(end, brkAfter);
    m_CaretIndex = start;
    m_SelectionEnd = end;
    Relayout();
    m_Focused = 1;
    NormaliseCaret();
}

void CTextBox::SelectParagraph()
{
    if (!m_Visible || !m_Enabled)
        return;
    const int brk = FindLastFrom(m_Text, CTextMarkup::Break(), m_CaretIndex - 1);
    const int brkAfter = m_Text.Find(CTextMarkup::Break(), m_CaretIndex);
    m_CaretIndex = brk >= 0 ? brk + CTextMarkup::BreakLength : 0;
    m_SelectionEnd = brkAfter >= 0 ? brkAfter : m_Text.GetLength();
    Relayout();
    m_Focused = 1;
    NormaliseCaret();
}

void CTextBox::SelectAll()
{
    m_CaretIndex = 0;
    m_SelectionEnd = m_Text.GetLength();
    // The styles at the two new ends: typing over the selection bridges
    // them, and the ones of the old caret would leave stray tags.
    UpdateStyleFlags();
    Relayout();
}

void CTextBox::ClearSelection()
{
    m_SelectAllRequest = 0;
    m_SelectionEnd = m_CaretIndex;
    Relayout();
}

void CTextBox::CaretFromPoint()
{
    IndexFromPoint(PointTarget::Caret);
}

void CTextBox::SelectionEndFromPoint()
{
    IndexFromPoint(PointTarget::SelectionEnd);
}

void CTextBox::DragSelectionTo()
{
    if (m_Text.IsEmpty())
        return;
    IndexFromPoint(PointTarget::Drag);
}

void CTextBox::IndexFromPoint(PointTarget target)
{
    const int px = PointerX();
    const int py = m_MousePoint.y;
    bool hit = false;
    WalkLayout([&](const CLayoutPiece& p) {
        int left = p.left;
        int top = p.top;
        if (p.isBreak) {
            // A break belongs to the start of the row that follows it.
            top += RowHeight;
            const bool open = m_RunCentred && CentredAt(p.indexAfter - 1);
            left = m_TextRect.left + (open ? m_TextRect.Width() / 2 : 0);
        }
        const int right = left + p.width;
        const bool inRow = top < py && py < top + 20;
        const bool lastOfParagraph = !HasTextBeforeBreak(p.indexAfter);
        hit = (inRow && left < px && px < right) || (inRow && px > left && lastOfParagraph)
              || (inRow && px <= left && p.x0 == 0) || (target == PointTarget::Drag && m_SingleLinePress);
        if (!hit)
            return true;
        int x = 0;
        int y = 0;
        const int k = CaretIndexInRun(p.piece, CRect(left, top, right, top + 20), p.style, x, y);
        const int index = p.runStart + p.trimmed + k;
        const CPoint point(x, y + m_ScrollY); // unscrolled, as the layout keeps points
        if (target == PointTarget::Caret) {
            m_CaretIndex = index;
            m_CaretPoint = point;
        } else {
            m_SelectionEnd = index;
            m_SelEndPoint = point;
        }
        return false;
    });
    if (hit)
        NormaliseCaret();
}

// The characters of the piece left of the pointer, with a 3-pixel allowance,
// measured in the piece's own style.
int CTextBox::CaretIndexInRun(const CString& piece, const CRect& pieceRect, CTextStyle style, int& x, int& y)
{
    const int px = PointerX();
    ITextMeasurer& measurer = Measurer();
    CString copy = piece;
    y = pieceRect.top;
    while (!copy.IsEmpty()) {
        const int right = pieceRect.left + measurer.TextWidth(copy, style);
        if (px + 3 >= right) {
            x = right;
            return copy.GetLength();
        }
        copy = copy.Left(copy.GetLength() - 1);
    }
    x = pieceRect.left;
    return 0;
}

BYTE CTextBox::HasTextBeforeBreak(int index) const
{
    const int length = m_Text.GetLength();
    while (index < length) {
        if (CTextMarkup::OpenerAt(m_Text, index) >= 0)
            index += CTextMarkup::OpenerLength;
        else if (CTextMarkup::CloserAt(m_Text, index) >= 0)
            index += CTextMarkup::CloserLength;
        else
            return CTextMarkup::BreakAt(m_Text, index) ? 0 : 1;
    }
    return 0;
}
