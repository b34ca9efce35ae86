// Painting a text box into the form's memory DC: border, text, caret,
// selection, line markers and the box's own scroll bar.

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "textbox/CTextBoxScrollBar.h"
#include "textbox/CTextBoxWalk.h"

#include <algorithm>
#include <utility>

namespace {
// COLORREF values read as 0x00BBGGRR.
constexpr COLORREF SelectionColour = 0xFFAAB4;
constexpr COLORREF MarkerColour = 0xFF6464;
// Bitmap id passed to DrawBitmap for the line marker button.
constexpr UINT MarkerButtonBitmap = 708;
// "&" is a letter in the user's text, never a mnemonic prefix.
constexpr UINT TextFormat = DT_NOPREFIX;

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// The old pen goes back before the temporary one is destroyed.
void LineWithPen(CDC* dc, COLORREF colour, int x1, int y1, int x2, int y2)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    Line(dc, x1, y1, x2, y2);
    dc->SelectObject(old);
}

// The brush is passed straight to FillRect, so the DC's selected brush stays unchanged.
void Fill(CDC* dc, int left, int top, int right, int bottom, COLORREF colour)
{
    CRect r(left, top, right, bottom);
    CBrush brush(colour);
    dc->FillRect(&r, &brush);
}
} // namespace

// Width of the text in the default style, which is how the single-line paint measures it.
int CTextBox::RegularWidth(const CString& text)
{
    return Measurer().TextWidth(text, CTextStyle{});
}

void CTextBox::MeasureLineHeight()
{
    // Runs only once a measure DC exists; Paint sets it from the memory DC on the first paint.
    if (m_MeasureDC)
        m_LineHeight = CDCTextMeasurer::LineHeight(m_MeasureDC);
}

void CTextBox::DrawText(const CRect& rect)
{
    CDC* dc = m_MemDC;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    // Each non-empty piece is drawn at its layout position in the font for its own style, and the
    // font is restored afterwards; only the right edge of rect is used.
    const int rows = WalkLayout([&](const CLayoutPiece& p) {
        if (!p.piece.IsEmpty()) {
            CFont* old = dc->SelectObject(CDCTextMeasurer::ScreenFont(p.style));
            CRect r(p.left, p.top, rect.right, p.top + 20);
            dc->DrawText(p.piece, &r, TextFormat);
            dc->SelectObject(old);
        }
        return true;
    });
    // The row count returned by WalkLayout sets the content height that the scroll range uses.
    m_ContentHeight = RowHeight * rows;
}

void CTextBox::Paint()
{
    CDC* dc = m_MemDC;
    if (!dc)
        return;
    const bool firstPaint = m_FirstPaint != 0;
    // On the first paint, in this order: the measure DC before anything measures, the bar
    // geometry, the line height (multi-line only), the scroll range, then the caret at the padded
    // top-left scrolled into view, and the style flags (multi-line only).
    if (firstPaint) {
        if (m_LineMarkerMode)
            std::fill(std::begin(m_LineMarkers), std::end(m_LineMarkers), 0);
        m_MeasureDC = m_MemDC;
        m_ScrollBar.m_TrackLength = m_Height - 2;
        m_ScrollBar.m_X = m_Width - 12;
        if (m_MultiLine)
            MeasureLineHeight();
        UpdateScrollRange();
        m_CaretPoint = m_SelEndPoint = CPoint(m_X + m_PadX, m_Y + m_PadY);
        PlaceCaretAndScroll();
        if (m_MultiLine)
            UpdateStyleFlags();
    }
    // A pending select-all request is served here, before anything is drawn.
    if (m_SelectAllRequest) {
        m_SelectAllRequest = 0;
        SelectAll();
    }
    if (m_ShowFormattingBar)
        PaintFormattingBar();
    if (m_LineMarkerMode)
        DrawBitmap(dc, MarkerButtonBitmap, m_X + 256, m_Y - 23, 85, 21, 0, 0);

    const CRect box = GetRect();
    CRgn boxClip;
    boxClip.CreateRectRgnIndirect(&box);
    dc->SelectClipRgn(&boxClip);
    CBrush* oldBrush = dc->SelectObject(&m_BackBrush);
    CPen* oldPen = dc->SelectObject(&m_BorderPen);
    if (m_Border)
        dc->Rectangle(m_X, m_Y, m_X + m_Width, m_Y + m_Height);
    // This is the base font; DrawText selects each piece's own font on top of it.
    CFont* oldFont = dc->SelectObject(&g_FontTahoma16);

    if (m_MultiLine)
        PaintMultiLine();
    else
        PaintSingleLine();

    // The clip is dropped before the scroll bar is drawn.
    dc->SelectClipRgn(nullptr);
    if (m_MultiLine && m_ScrollBar.m_Visible) {
        m_ScrollBar.m_X = m_Width - 10;
        PaintScrollBar();
    }
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    if (firstPaint) {
        // Runs again because DrawText has now set m_ContentHeight.
        UpdateScrollRange();
        m_FirstPaint = 0;
    }
}

// The caret of a single-line box goes under the press: after the first
// letters whose right edge, less 2 pixels, lies right of it.
void CTextBox::PlaceCaretUnderPress()
{
    // Example: text "abc" with widths 6, 12 and 18, left 10, press at 19. For j = 1 the test gives
    // 14, which is not past; for j = 2 it gives 20 > 19, so the caret goes to 1. If no letter
    // passes the press, the caret goes to the end.
    const int length = m_Text.GetLength();
    const int left = m_X + m_PadX - m_ScrollX;
    for (int j = 1; j <= length; ++j) {
        if (left + RegularWidth(m_Text.Left(j)) - 2 > m_PressX) {
            m_CaretIndex = std::max(0, j - 1);
            return;
        }
    }
    m_CaretIndex = length;
}

void CTextBox::PaintSingleLine()
{
    CDC* dc = m_MemDC;
    if (m_CaretFromClick) {
        m_CaretFromClick = 0;
        PlaceCaretUnderPress();
    }
    const int caretX = m_CaretIndex == 0 ? m_X + 4 : m_X + m_PadX + RegularWidth(m_Text.Left(m_CaretIndex));
    const int end = caretX - m_X;
    int scroll = m_ScrollX;
    // The caret keeps 14 pixels from the right edge, or 3 from the left, where the view steps back
    // to 10 pixels before it. Example: m_Width 200, m_PadX 4, end 230 gives 234 > 186, so scroll
    // becomes 44.
    if (end + m_PadX > m_ScrollX + m_Width - 14)
        scroll = caretX - m_X - m_Width + 14;
    else if (end < m_ScrollX + 3)
        scroll = std::max(0, end - 10);
    if (m_CaretIndex == 0)
        scroll = 0;

    CRgn textClip;
    textClip.CreateRectRgn(m_TextRect.left - 1, m_TextRect.top, m_TextRect.right, m_TextRect.bottom);
    dc->SelectClipRgn(&textClip);
    if (m_Focused && m_Visible) {
        CPen* oldPen = dc->SelectObject(&m_CaretPen);
        // Just after a press only the caret line shows, even when there is a selection.
        if (m_CaretIndex == m_SelectionEnd || m_JustPressed) {
            Line(dc, caretX - 1 - scroll, m_Y + 2, caretX - 1 - scroll, m_Y + m_Height - 2);
        } else {
            // Both ends measured on the line as drawn, scrolled with it.
            const int endX = m_X + m_PadX + RegularWidth(m_Text.Left(m_SelectionEnd)) - scroll;
            const int from = std::min(caretX - scroll, endX);
            const int to = std::max(caretX - scroll, endX);
            const int y = m_CaretPoint.y - m_ScrollY;
            Fill(dc, from - 1, y, to, y + 14, SelectionColour);
            // This line marks the selection end.
            Line(dc, endX, m_Y + 2, endX, m_Y + m_Height - 2);
        }
        dc->SelectObject(oldPen);
    }
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    CRect r(m_X + m_PadX - scroll, m_Y + m_PadY - 1, m_X + m_PadX - scroll + 1200, m_Y + m_PadY + 39);
    dc->DrawText(m_Text, &r, TextFormat);
    // Stored after drawing; the next paint scrolls from here.
    m_ScrollX = scroll;
}

void CTextBox::PaintMultiLine()
{
    CDC* dc = m_MemDC;
    // One pixel wider on the left, where the caret of a row's start stands.
    CRgn textClip;
    textClip.CreateRectRgn(m_TextRect.left - 1, m_TextRect.top, m_TextRect.right, m_TextRect.bottom);
    dc->SelectClipRgn(&textClip);
    // The text top in screen coordinates; layout points subtract m_ScrollY the same way.
    const int top = m_TextRect.top - m_ScrollY;
    const CRect drawRect(m_TextRect.left, top, m_TextRect.right, top + m_ContentHeight);
    if (m_Focused && m_Visible) {
        CPen* oldPen = dc->SelectObject(&m_CaretPen);
        // The caret or selection is drawn before the text, so the text lands on top of the fill.
        if (m_CaretIndex == m_SelectionEnd || m_JustPressed) {
            const int x = m_CaretPoint.x - 1;
            const int y = m_CaretPoint.y - m_ScrollY;
            Line(dc, x, y + 2, x, y + 16);
        } else {
            PaintSelection(m_CaretPoint, m_SelEndPoint);
            const int x = m_SelEndPoint.x - 1;
            const int y = m_SelEndPoint.y - m_ScrollY;
            Line(dc, x, y + 2, x, y + 16);
        }
        dc->SelectObject(oldPen);
    }
    DrawText(drawRect);
    dc->SelectClipRgn(nullptr);
    if (m_LineMarkerMode) {
        // Each nonzero entry v draws a line RowHeight * v + 4 pixels below the box top; zero
        // entries are skipped.
        for (int v : m_LineMarkers) {
            if (v != 0)
                LineWithPen(dc, MarkerColour, m_X + 1, m_Y + RowHeight * v + 4, m_X + m_Width - 1, m_Y + RowHeight * v + 4);
        }
    }
}

// The fill runs from the earlier end to the later: the tail of the first
// row, whole rows between, the head of the last row.
void CTextBox::PaintSelection(CPoint from, CPoint to)
{
    // Swaps when from lies on a lower row, or on the same row to the right of to.
    if ((from.x > to.x && from.y >= to.y) || from.y > to.y)
        std::swap(from, to);
    CDC* dc = m_MemDC;
    const int y = from.y - m_ScrollY;
    const int boxRight = m_X + m_Width;
    // Points are in layout coordinates, so each y subtracts m_ScrollY.
    if (from.y == to.y) {
        Fill(dc, from.x - 1, y, to.x, y + 18, SelectionColour);
        return;
    }
    // Example: rows at 0 and 2 * RowHeight give the first row's tail, one whole row at RowHeight,
    // and the last row's head.
    Fill(dc, from.x - 1, y, boxRight, y + RowHeight, SelectionColour);
    for (int row = from.y + RowHeight; row < to.y; row += RowHeight)
        Fill(dc, m_TextRect.left, row - m_ScrollY, boxRight, row - m_ScrollY + RowHeight, SelectionColour);
    Fill(dc, m_TextRect.left, to.y - m_ScrollY, to.x, to.y - m_ScrollY + RowHeight, SelectionColour);
}

void CTextBox::PaintScrollBar()
{
    CDC* dc = m_MemDC;
    const int tx = m_X + m_Width - 10;
    const double p = m_ScrollBar.m_ThumbPos;
    const double l = m_ScrollBar.m_ThumbLength;
    // Screen y at offset pixels into the thumb, which starts m_ThumbPos below the box top and is
    // m_ThumbLength long.
    auto at = [&](double offset) { return static_cast<int>(m_Y + p + offset); };
    // Draws two edge lines and the track fill, then the thumb: its body, a light top and left, and
    // two shades along the bottom and right.
    LineWithPen(dc, 0x6F533B, tx, m_Y + 1, tx, m_Y + m_Height - 1);
    LineWithPen(dc, 0xB08A68, tx - 1, m_Y + 1, tx - 1, m_Y + m_Height - 1);
    Fill(dc, tx + 1, m_Y + 1, tx + 9, m_Y + 1 + m_ScrollBar.m_TrackLength, 0xF1DECD);
    Fill(dc, tx + 3, at(4), tx + 6, at(l - 2), 0xE5C6AB);
    LineWithPen(dc, 0xFFFFFF, tx + 2, at(1), tx + 7, at(1));
    LineWithPen(dc, 0xFFFFFF, tx + 2, at(1), tx + 2, at(l - 1));
    CPen inner(PS_SOLID, 1, 0xB08A68);
    CPen* old = dc->SelectObject(&inner);
    Line(dc, tx + 2, at(l - 2), tx + 6, at(l - 2));
    dc->LineTo(tx + 6, at(1));
    CPen outer(PS_SOLID, 1, 0x755941);
    dc->SelectObject(&outer);
    Line(dc, tx + 3, at(l - 1), tx + 7, at(l - 1));
    dc->LineTo(tx + 7, at(2));
    dc->SelectObject(old);
    LineWithPen(dc, 0xB08A68, tx + 3, at(l), tx + 8, at(l));
}

void CTextBox::ScrollCaretIntoView()
{
    // The flag is cleared first. The view scrolls only when the caret row ends below the text
    // area, moving down so that row ends at the bottom of the visible range, and the box repaints
    // at once.
    m_ScrollToCaret = 0;
    if (m_TextRect.bottom < m_CaretPoint.y + RowHeight) {
        m_ScrollY = m_CaretPoint.y - m_TextRect.top - m_ScrollRange + RowHeight;
        BarSetRange(m_ScrollBar, m_ContentHeight, m_ScrollRange, m_ScrollY);
        Paint();
    }
}

void CTextBox::SetContentHeightFromText(const CString& text)
{
    if (!m_MemDC)
        return;
    // With DT_CALCRECT, DrawText draws nothing; it sets the bottom of r to the height of the text
    // wrapped at m_Width.
    CRect r(0, 0, m_Width, 2000);
    m_MemDC->DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK | TextFormat);
    m_ContentHeight = r.Height();
    BarUpdateRange(m_ScrollBar, m_ContentHeight, m_ScrollRange, m_ScrollY);
}
