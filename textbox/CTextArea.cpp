/*
 * Lays out, paints and edits the plain text area. No layout is kept: Lines rebuilds the wrapped
 * lines from m_Text on each call, and caret placement, scrolling, click handling and painting each
 * ask for them again. A paint with m_NeedsLayout set stores the DC, which later width measurements
 * use, measures the row height and scrolls to the caret. A mouse press only records the click and
 * a request; the caret moves at the next paint, where widths can be measured. Keys edit m_Text
 * directly and then scroll the caret into view.
 */
#include "textbox/CTextArea.h"

#include "framework/CSharedFonts.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinUser.h"
#include "textbox/CTextBoxScrollBar.h"
#include "textbox/MousePosition.h"

#include <algorithm>

CTextArea::CTextArea()
{
    m_ScrollBar.m_Width = 8;
    m_ScrollBar.m_Y = 6; // relative to the area
    BarInit(m_ScrollBar);
}

void CTextArea::DeleteGdiObjects()
{
    m_BackBrush.DeleteObject();
    m_BorderPen.DeleteObject();
}

void CTextArea::SetScrollBar(BYTE on)
{
    m_HasScrollBar = on;
    // Only the value 1 gives the bar 10 pixels from the right of the text rectangle.
    if (on == 1)
        m_TextRect.right -= 10;
}

CString CTextArea::NextWord(const CString& text, int position)
{
    const int space = text.Find(L' ', position);
    // With no space after position, the word runs to the end of the text.
    return space < 0 ? text.Mid(position) : text.Mid(position, space - position);
}

int CTextArea::Width(const CString& text)
{
    if (m_Measurer)
        return m_Measurer->TextWidth(text, CTextStyle{});
    // Until a paint has laid the area out, m_DC is null and every width measures zero.
    m_ScreenMeasurer.SetDC(m_DC);
    return m_ScreenMeasurer.TextWidth(text, CTextStyle{});
}

// Whole words as long as they fit the text rectangle; a word wider than the
// rectangle is broken between characters, so the rest of the text still
// shows. Spaces between lines belong to no line.
std::vector<CTextArea::CLine> CTextArea::Lines()
{
    std::vector<CLine> lines;
    const int length = m_Text.GetLength();
    const int room = m_TextRect.Width();
    int p = 0;
    for (;;) {
        // Spaces before a line are skipped here, so the spaces between lines belong to no line.
        while (p < length && m_Text.GetAt(p) == L' ')
            ++p;
        if (p >= length)
            break;
        CLine line{p, 0, 0};
        for (int q = p; q < length;) {
            const int wordEnd = q + NextWord(m_Text, q).GetLength();
            // The whole span from the line's start is measured, spaces included, so a line takes
            // words while all of them together fit.
            const int width = Width(m_Text.Mid(p, wordEnd - p));
            if (width > room)
                break;
            line.length = wordEnd - p;
            line.width = width;
            q = wordEnd;
            while (q < length && m_Text.GetAt(q) == L' ')
                ++q;
        }
        // Even the first word is wider than the room: it is cut between characters, with at least
        // one character per line so that p always moves on.
        if (line.length == 0) {
            const int wordEnd = p + NextWord(m_Text, p).GetLength();
            line.length = 1;
            while (p + line.length < wordEnd && Width(m_Text.Mid(p, line.length + 1)) <= room)
                ++line.length;
            line.width = Width(m_Text.Mid(p, line.length));
        }
        lines.push_back(line);
        p += line.length;
    }
    if (lines.empty())
        lines.push_back(CLine{});
    return lines;
}

// The line an index is shown on: the last that starts at or before it.
int CTextArea::LineOf(const std::vector<CLine>& lines, int index)
{
    int line = 0;
    while (line + 1 < static_cast<int>(lines.size()) && lines[line + 1].start <= index)
        ++line;
    return line;
}

int CTextArea::LineLeft(const CLine& line) const
{
    return m_TextRect.left + m_TextRect.Width() / 2 - line.width / 2;
}

void CTextArea::MeasureLineHeight()
{
    if (m_DC)
        m_LineHeight = CDCTextMeasurer::LineHeight(m_DC);
}

void CTextArea::PlaceCaret()
{
    const std::vector<CLine> lines = Lines();
    const int index = LineOf(lines, m_CaretIndex);
    const CLine& line = lines[index];
    m_CaretX = LineLeft(line) + Width(m_Text.Mid(line.start, m_CaretIndex - line.start));
    // Rows scrolled out of view above move the caret up by the scroll offset.
    m_CaretY = m_TextRect.top - m_ScrollOffset + index * m_LineHeight;
}

// Scrolls so that the caret's line is in view, and gives the scroll bar the
// height of the whole text.
void CTextArea::ScrollToCaret()
{
    m_VisibleHeight = m_TextRect.Height();
    const std::vector<CLine> lines = Lines();
    const int bottom = (LineOf(lines, m_CaretIndex) + 1) * m_LineHeight; // of the caret's line
    if (bottom - m_ScrollOffset > m_VisibleHeight)
        m_ScrollOffset = bottom - m_VisibleHeight;
    if (bottom - m_ScrollOffset - m_LineHeight < 0)
        m_ScrollOffset = std::max(0, bottom - m_LineHeight);
    m_TextHeight = static_cast<int>(lines.size()) * m_LineHeight;
    BarSetRange(m_ScrollBar, m_TextHeight, m_VisibleHeight, m_ScrollOffset);
    PlaceCaret();
}

// The caret goes to the click: on the line under it, after the characters
// whose right edge lies at most 3 pixels right of it (as in the text box);
// below the last line, to the end of the text.
void CTextArea::CaretFromClick()
{
    const std::vector<CLine> lines = Lines();
    const int offset = m_ClickY - (m_TextRect.top - m_ScrollOffset);
    // A click above the text counts as the first line; the divisor is kept at least 1.
    const int index = std::max(0, offset) / std::max(1, m_LineHeight);
    if (index >= static_cast<int>(lines.size())) {
        m_CaretIndex = m_Text.GetLength();
        return;
    }
    const CLine& line = lines[index];
    const int left = LineLeft(line);
    int count = line.length;
    // Characters are dropped from the end until the remaining ones end no more than 3 pixels right
    // of the click.
    while (count > 0 && left + Width(m_Text.Mid(line.start, count)) > m_ClickX + 3)
        --count;
    m_CaretIndex = line.start + count;
}

void CTextArea::Paint(CDC* dc)
{
    // The DC is stored here because every later measurement uses it.
    if (m_NeedsLayout) {
        m_DC = dc;
        m_ScrollBar.m_TrackLength = m_Height - 2;
        m_ScrollBar.m_X = m_Width - 12;
        MeasureLineHeight();
        ScrollToCaret();
    }
    CRgn areaClip;
    const CRect area = GetRect();
    areaClip.CreateRectRgnIndirect(&area);
    dc->SelectClipRgn(&areaClip);
    CFont* oldFont = dc->SelectObject(&g_FontTahoma16);
    if (m_PlaceCaretRequest) {
        m_PlaceCaretRequest = 0;
        // The click waits for the paint, since finding the character under it needs a DC to
        // measure with.
        CaretFromClick();
    }
    PlaceCaret();
    CRgn textClip;
    textClip.CreateRectRgnIndirect(&m_TextRect);
    // Drawing is clipped to the text rectangle, so lines scrolled outside it do not show.
    dc->SelectClipRgn(&textClip);

    dc->SetTextColor(0);
    dc->SetBkMode(TRANSPARENT);
    const std::vector<CLine> lines = Lines();
    int top = m_TextRect.top - m_ScrollOffset;
    for (const CLine& line : lines) {
        CRect r(LineLeft(line), top, m_TextRect.right, top + m_LineHeight);
        // "&" is a letter in the user's text, never a mnemonic prefix.
        dc->DrawText(m_Text.Mid(line.start, line.length), &r, DT_NOPREFIX);
        top += m_LineHeight;
    }
    if (m_Focused) {
        CPen pen(PS_SOLID, 1, 0);
        CPen* oldPen = dc->SelectObject(&pen);
        // The caret is drawn as a 14-pixel line one pixel left of its position.
        dc->MoveTo(m_CaretX - 1, m_CaretY + 2);
        dc->LineTo(m_CaretX - 1, m_CaretY + 16);
        dc->SelectObject(oldPen);
    }
    dc->SelectClipRgn(nullptr);
    dc->SelectObject(oldFont);
    m_NeedsLayout = 0;
}

void CTextArea::OnLButtonDown(UINT, int x, int y)
{
    const int barLeft = m_X + m_ScrollBar.m_X;
    // A press inside the bar's strip starts a drag from the last mouse position; any other press
    // asks the next paint to place the caret.
    if (m_HasScrollBar && barLeft < x && x < barLeft + m_ScrollBar.m_Width)
        BarBeginDrag(m_ScrollBar, x - m_X, g_MouseY);
    else
        m_PlaceCaretRequest = 1;
    m_Focused = 1;
    m_ClickX = x;
    m_ClickY = y;
}

void CTextArea::OnMouseMove(UINT, int x, int y)
{
    g_MouseX = x - m_X;
    g_MouseY = y - m_Y;
    // The scroll offset changes only while the bar reports a drag.
    if (BarDragTo(m_ScrollBar, y - m_Y))
        BarUpdateRange(m_ScrollBar, m_TextHeight, m_VisibleHeight, m_ScrollOffset);
}

void CTextArea::OnLButtonUp(UINT, int, int)
{
    BarEndDrag(m_ScrollBar);
}

void CTextArea::OnKeyDown(UINT key, UINT, UINT)
{
    const int length = m_Text.GetLength();
    // Clamping first keeps every case below inside the text.
    m_CaretIndex = std::clamp(m_CaretIndex, 0, length); // the form may have set a shorter text
    switch (key) {
    case VK_LEFT:
        m_CaretIndex = std::max(0, m_CaretIndex - 1);
        break;
    case VK_RIGHT:
        m_CaretIndex = std::min(length, m_CaretIndex + 1);
        break;
    case VK_SPACE:
        m_Text.Insert(m_CaretIndex++, L' ');
        break;
    case VK_BACK:
        if (m_CaretIndex > 0)
            m_Text.Delete(--m_CaretIndex, 1);
        break;
    case VK_DELETE:
        if (m_CaretIndex < length)
            m_Text.Delete(m_CaretIndex, 1);
        break;
    case VK_END:
        m_CaretIndex = length;
        break;
    case VK_HOME:
        m_CaretIndex = 0;
        break;
    default: {
        // Any other key inserts what the layout typed, which may be empty.
        const CString typed = CWnd::GetTypedText();
        m_Text.Insert(m_CaretIndex, typed);
        m_CaretIndex += typed.GetLength();
        break;
    }
    }
    // Each key, even one that changes nothing, scrolls to the caret and places it again.
    ScrollToCaret();
}

void FocusByTabIndex(CTextAreaList& areas, int tabIndex)
{
    // Every area with this index is focused, not just the first one found.
    for (CTextArea& area : areas) {
        if (area.m_TabIndex == tabIndex) {
            area.m_Focused = 1;
            area.m_CaretIndex = area.m_Text.GetLength();
        }
    }
}
