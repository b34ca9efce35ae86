/*
 * Keeps the items of one drop-down box and shows them as a list of striped rows, painted off
 * screen and copied to the window in one piece. The mouse, the wheel and the keys all move one
 * mark (m_SelectedRow). The scroll offset, in pixels, decides which row is shown first, and the
 * bar element is given the total height, visible height and offset after every change. A choice is
 * left in the public fields, and Close hides the window and repaints the owner, whose paint then
 * takes the choice over. Losing the focus only hides the list.
 */
#include "framework/CDropDownPopup.h"

#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"
#include "platform/ui/CPaintDC.h"

#include <algorithm>

namespace {

constexpr int BAR_TOP = 3;   // the track is drawn from the frame's inner edge
constexpr int BAR_WIDTH = 10;
constexpr int BAR_RIGHT_GAP = 12; // bar x = client width - 12


} // namespace

CDropDownPopup::CDropDownPopup() : CDialog(IDD_DROPDOWN_LIST)
{
    // Only the bar's top and width are fixed here; its x is set from the client width each time
    // the bar is painted or pressed, because the window's width is only given at Show.
    m_ScrollBar.m_Y = BAR_TOP;
    m_ScrollBar.m_Width = BAR_WIDTH;
}

// --- items

void CDropDownPopup::AddString(const CString& text)
{
    AddItem(text, 0);
}

void CDropDownPopup::AddItem(const CString& text, int value)
{
    m_Items.Add(CDropDownItem{text, value});
    // m_Count is kept beside the array and every row calculation reads it, so each add and each
    // reset updates both.
    ++m_Count;
    UpdateHeights();
    SetBarRange();
}

bool CDropDownPopup::Contains(const CString& text) const
{
    // Compares the whole text with each item's text; an empty list contains nothing.
    return std::any_of(m_Items.begin(), m_Items.end(), [&](const CDropDownItem& item) { return item.m_Text == text; });
}

void CDropDownPopup::ResetContent()
{
    m_Items.RemoveAll();
    m_Count = 0;
    // The offset goes back to 0 so that the next set of items opens at the top; the mark is left
    // as it was.
    m_ScrollOffset = 0;
    UpdateHeights();
    SetBarRange();
}

void CDropDownPopup::UpdateHeights()
{
    // With 17-pixel rows and 5 visible rows, 3 items give a visible and total height of 51, and 8
    // items give 85 visible and 136 total; the bar's track is as long as the visible part.
    m_VisibleHeight = RowsShown() * m_RowHeight;
    m_TotalHeight = m_Count * m_RowHeight;
    m_ScrollBar.m_TrackLength = m_VisibleHeight;
}

void CDropDownPopup::SetBarRange()
{
    m_ScrollBar.SetRange(m_TotalHeight, m_VisibleHeight, m_ScrollOffset);
}

int CDropDownPopup::RowsShown() const
{
    return std::min(m_Count, m_VisibleRows);
}

int CDropDownPopup::FirstRowForOffset() const
{
    int first = 0;
    // An offset within one pixel of a row boundary already counts as the next row. With 17-pixel
    // rows, an offset of 34 gives 2 and an offset of 16 gives 1.
    for (int t = m_ScrollOffset; t >= m_RowHeight - 1; t -= m_RowHeight)
        ++first;
    return first;
}

int CDropDownPopup::RowAt(int y) const
{
    int k = 0;
    // Rows are drawn from y = 3, so with 17-pixel rows, y up to 19 gives k = 0 and y = 20 gives k
    // = 1.
    for (int t = y - 2; t > m_RowHeight; t -= m_RowHeight)
        ++k;
    // A y below the last row shown, or past the end of a short list, marks no item.
    if (k >= std::min(m_VisibleRows, m_Count - m_FirstRow))
        return -1;
    return m_FirstRow + k;
}

CRect CDropDownPopup::Client() const
{
    CRect client;
    GetClientRect(&client);
    return client;
}

bool CDropDownPopup::InItemArea(int x) const
{
    const int w = Client().Width();
    // Both ends are excluded, and the bar's strip is excluded only while the bar is visible.
    return x > 0 && x < (m_ScrollBar.m_Visible ? w - BAR_WIDTH : w);
}

bool CDropDownPopup::InBarArea(int x) const
{
    const int w = Client().Width();
    return m_ScrollBar.m_Visible && x > w - BAR_WIDTH && x < w;
}

// --- mouse

void CDropDownPopup::OnMouseMove(UINT, CPoint point)
{
    // Outside the rows, RowAt can return -1, which leaves no row marked and no row drawn
    // highlighted.
    if (point.y > 0 && point.y < Client().Height() && InItemArea(point.x))
        m_SelectedRow = RowAt(point.y);
    // While the thumb is being dragged, the range is updated from the offset and the first row is
    // worked out again.
    if (m_ScrollBar.DragTo(point.y)) {
        m_ScrollBar.UpdateRange(m_TotalHeight, m_VisibleHeight, m_ScrollOffset);
        m_FirstRow = FirstRowForOffset();
    }
    Invalidate(FALSE);
}

void CDropDownPopup::OnLButtonDown(UINT, CPoint point)
{
    // The list holds the mouse while it is shown: a press anywhere else
    // closes it, whatever the window system does about the focus.
    if (!Client().PtInRect(point)) {
        Close();
        return;
    }
    if (InItemArea(point.x)) {
        // The row under the press, even when no move came before it.
        if (point.y > 0 && point.y < Client().Height())
            m_SelectedRow = RowAt(point.y);
        // A press in a margin leaves -1 or the old mark, and only a valid row is chosen.
        if (IsValidRow(m_SelectedRow))
            Choose(false);
        return;
    }
    if (InBarArea(point.x))
        PressBar(point);
}

void CDropDownPopup::PressBar(CPoint point)
{
    // One page is the visible rows less one, so one row stays in view: 17 × 5 − 17 = 68 pixels, or
    // four rows.
    const int page = m_RowHeight * m_VisibleRows - m_RowHeight;
    const double thumbTop = m_ScrollBar.m_Y + m_ScrollBar.m_ThumbPos;
    if (point.y < thumbTop) {
        if (m_SelectedRow < 0)
            m_SelectedRow = 0;
        m_ScrollOffset = std::max(0, m_ScrollOffset - page);
    } else if (point.y > thumbTop + m_ScrollBar.m_ThumbLength) {
        // The offset never passes the point where the last row sits at the bottom of the view.
        m_ScrollOffset = std::min(m_ScrollOffset + page, m_TotalHeight - m_VisibleHeight);
    }
    SetBarRange();
    m_FirstRow = FirstRowForOffset();
    Invalidate(FALSE);
    // The x is set before the drag starts so that the bar measures the press against the current
    // width.
    m_ScrollBar.m_X = Client().Width() - BAR_RIGHT_GAP;
    m_ScrollBar.BeginDrag(point.x, point.y);
}

void CDropDownPopup::OnLButtonUp(UINT, CPoint)
{
    m_ScrollBar.EndDrag();
}

void CDropDownPopup::OnLButtonDblClk(UINT flags, CPoint point)
{
    // In the rows a double click does nothing more, because its first press has already chosen and
    // closed the list.
    if (InBarArea(point.x))
        OnLButtonDown(flags, point);
}

// Each message moves one row, whatever its size.
BOOL CDropDownPopup::OnMouseWheel(UINT, short delta, CPoint)
{
    // A zero delta counts as a move up.
    if (delta < 0)
        MarkNext();
    else
        MarkPrevious();
    return TRUE;
}

// --- keys

bool CDropDownPopup::OnKeyDown(UINT virtualKey, UINT, UINT)
{
    // Letter keys are checked before the switch, and every key, handled or not, is reported as
    // taken.
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        JumpToLetter(virtualKey);
        return true;
    }
    switch (virtualKey) {
    case VK_DOWN:
        MarkNext();
        break;
    case VK_UP:
        MarkPrevious();
        break;
    case VK_RETURN:
        if (IsValidRow(m_SelectedRow))
            Choose(false);
        break;
    case VK_TAB:
        if (IsValidRow(m_SelectedRow))
            Choose(true);
        break;
    case VK_ESCAPE:
        // The box takes the previous choice back.
        if (IsValidRow(m_SelectedRow)) {
            // m_ChosenText and m_ChosenValue still hold what the last choice left in them.
            m_Chosen = 1;
            Close();
        }
        break;
    default:
        break;
    }
    return true;
}

void CDropDownPopup::MarkNext()
{
    if (m_SelectedRow < m_Count - 1) {
        ++m_SelectedRow;
        // Moving past the last visible row scrolls by exactly one row: with 5 rows and the first
        // row at 0, marking row 5 sets the offset to 17 and the first row to 1.
        if (m_SelectedRow - m_FirstRow > m_VisibleRows - 1) {
            m_ScrollOffset += m_RowHeight;
            ++m_FirstRow;
            SetBarRange();
        }
    }
    Invalidate(FALSE);
}

void CDropDownPopup::MarkPrevious()
{
    if (m_SelectedRow > 0) {
        --m_SelectedRow;
        if (m_SelectedRow < m_FirstRow) {
            m_ScrollOffset -= m_RowHeight;
            --m_FirstRow;
            SetBarRange();
        }
    }
    Invalidate(FALSE);
}

// The list does not scroll to show the match.
void CDropDownPopup::JumpToLetter(UINT letter)
{
    // Virtual-key codes for letters are the capital letters, so the item's first character is
    // upper-cased before it is compared.
    const CString wanted(static_cast<char>(letter));
    auto startsWith = [&](int i) {
        CString first = m_Items[i].m_Text.Left(1);
        first.MakeUpper();
        return first == wanted;
    };
    // max with 0 keeps a mark of -1 from giving a negative index; an empty item text never
    // matches.
    for (int i = std::max(m_SelectedRow + 1, 0); i < m_Count; ++i)
        if (startsWith(i)) {
            m_SelectedRow = i;
            Invalidate(FALSE);
            return;
        }
    for (int i = 0; i < m_Count; ++i)
        if (startsWith(i)) {
            m_SelectedRow = i;
            Invalidate(FALSE);
            return;
        }
}

void CDropDownPopup::Choose(bool byTab)
{
    // Callers check IsValidRow first, because the row indexes m_Items directly.
    m_ChosenText = m_Items[m_SelectedRow].m_Text;
    m_ChosenValue = m_Items[m_SelectedRow].m_Value;
    m_Chosen = 1;
    if (byTab)
        m_ClosedByTab = 1;
    Close();
}

// The form paints next and the box takes the choice; the keys go back to
// the form.
void CDropDownPopup::Close()
{
    Hide();
    if (CWnd* owner = GetOwner()) {
        owner->Invalidate(FALSE);
        // The focus goes back to the owner only while the owner is shown.
        if (owner->IsWindowVisible())
            owner->SetFocus();
    }
}

void CDropDownPopup::OnKillFocus(CWnd* newWnd)
{
    CDialog::OnKillFocus(newWnd);
    // Losing the focus hides the list without leaving a choice.
    Hide();
}

void CDropDownPopup::Hide()
{
    if (GetCapture() == this)
        ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CDropDownPopup::Show(int x, int y, int width)
{
    // The height comes from the rows shown: 5 rows give 91 pixels and 3 items give 57.
    SetWindowPos(&CWnd::wndTopMost, x, y, width, ListHeight(), SWP_SHOWWINDOW);
    Invalidate(FALSE);
    SetFocus();
    // The capture sends presses outside the list here too, which is what lets OnLButtonDown close
    // the list.
    SetCapture();
}

// --- painting: the whole client area in memory, then one transfer

void CDropDownPopup::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    m_ClientWidth = w;

    CDC dc;
    dc.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, w, h);
    CBitmap* oldBitmap = dc.SelectObject(&canvas);

    CPen black(PS_SOLID, 1, 0);
    CBrush blackBrush(COLORREF(0));
    CPen* oldPen = dc.SelectObject(&black);
    CBrush* oldBrush = dc.SelectObject(&blackBrush);
    // A black background with a frame two pixels in; rows are later drawn from x = 3 to w − 3.
    dc.Rectangle(0, 0, w, h);
    dc.SelectObject(&m_FramePen);
    DrawPolyline(&dc, {{2, 2}, {w - 3, 2}, {w - 3, h - 3}, {2, h - 3}, {2, 2}});

    // Without a bar every row fits, so drawing starts at row 0 whatever the offset is.
    m_FirstRow = m_ScrollBar.m_Visible ? FirstRowForOffset() : 0;
    // With 8 items, 5 visible rows and the first row at 2, 8 − 2 = 6 > 5, so rows 2 to 6 are
    // drawn.
    const int last = m_Count - m_FirstRow > m_VisibleRows ? m_FirstRow + m_VisibleRows : m_Count;
    CFont* oldFont = dc.SelectObject(&g_FontTahoma16);
    dc.SetTextColor(0);
    dc.SetBkMode(TRANSPARENT);
    for (int i = m_FirstRow; i < last; ++i) {
        const int top = (i - m_FirstRow) * m_RowHeight + 3;
        CRect row(3, top, w - 3, top + m_RowHeight);
        // Rows alternate by item index rather than by screen position, so each item keeps its
        // shade as the list scrolls.
        dc.FillRect(&row, i % 2 == 0 ? &m_EvenRowBrush : &m_OddRowBrush);
        if (i == m_SelectedRow)
            dc.FillRect(&row, &m_SelectionBrush);
        CRect text(m_TextIndent, top + 1, w, h);
        dc.DrawText(m_Items[i].m_Text, &text, DT_LEFT | DT_TOP | DT_NOPREFIX);
    }
    if (m_ScrollBar.m_Visible)
        PaintBar(&dc, w, h);

    // The copy comes before the old objects are selected back, and those objects are selected back
    // before the pens, brushes and bitmap are destroyed at the end of the scope.
    paint.BitBlt(0, 0, w, h, &dc, 0, 0, SRCCOPY);
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldBitmap);
}

void CDropDownPopup::PaintBar(CDC* dc, int w, int h)
{
    // The bar's x is stored for the hit tests in PressBar and DragTo.
    m_ScrollBar.m_X = w - BAR_RIGHT_GAP;
    const int track = m_VisibleHeight;
    const int p = static_cast<int>(m_ScrollBar.m_ThumbPos);
    const int l = static_cast<int>(m_ScrollBar.m_ThumbLength);
    CPen white(PS_SOLID, 1, 0xFFFFFF);

    dc->SelectObject(&m_FramePen);
    DrawPolyline(dc, {{w - 12, 3}, {w - 12, h - 3}});
    dc->SelectObject(&m_ShadowPen);
    DrawPolyline(dc, {{w - 13, 3}, {w - 13, h - 3}});
    // The track runs from y = 3 to the visible height plus 3, lined up with the rows.
    CRect trackRect(w - 11, 3, w - 3, track + 3);
    dc->FillRect(&trackRect, &m_TrackBrush);

    // The thumb is drawn from the bar's stored position and length, truncated to whole pixels,
    // with bevel lines around it.
    CRect thumb(w - 9, p + 4, w - 6, p + l);
    dc->FillRect(&thumb, &m_ThumbBrush);
    dc->SelectObject(&white);
    DrawPolyline(dc, {{w - 10, p + 3}, {w - 5, p + 3}});
    DrawPolyline(dc, {{w - 10, p + 3}, {w - 10, p + l + 1}});
    dc->SelectObject(&m_ShadowPen);
    DrawPolyline(dc, {{w - 10, p + l}, {w - 6, p + l}, {w - 6, p + 3}});
    dc->SelectObject(&m_DarkPen);
    DrawPolyline(dc, {{w - 9, p + l + 1}, {w - 5, p + l + 1}, {w - 5, p + 4}});
    dc->SelectObject(&m_ShadowPen);
    DrawPolyline(dc, {{w - 9, p + l + 2}, {w - 4, p + l + 2}});
}
