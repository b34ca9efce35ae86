/*
 * A click only records its position. Paint acts on it, because placing the caret needs the DC's
 * text widths: a click in the button area opens the list, and one elsewhere places the caret. Keys
 * edit m_Text at the caret when the box is editable. The popup list is created on its first
 * opening, and its choice is taken over at the start of each paint. Paint then draws the frame,
 * the button, the text (shifted left when long) and the caret line.
 */
#include "framework/CDropDownBox.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "framework/ElementLookup.h"
#include "framework/LineRoutines.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CWnd.h"

#include <algorithm>

namespace {

constexpr UINT BUTTON_CANVAS = 185; // 17 x 17
constexpr UINT ARROW_MASK = 183;    // 7 x 5
constexpr UINT ARROW_IMAGE = 184;
constexpr int BUTTON_SIZE = 17;
constexpr UINT LINE_FORMAT = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

} // namespace

void CDropDownBox::OnClick(UINT, int x, int y)
{
    // Only recorded here; the next Paint handles it with the font selected.
    m_ClickPending = true;
    m_Focused = true;
    m_ClickX = x;
    m_ClickY = y;
}

void CDropDownBox::OnKeyDown(UINT virtualKey)
{
    // Down works as a press on the arrow, on read-only lines too.
    if (virtualKey == VK_DOWN && m_Focused) {
        // x is three pixels inside the right edge, so the next paint opens the list whenever
        // m_ButtonWidth is over 3. Paint ignores y.
        OnClick(0, m_X + m_Width - 3, 5);
        return;
    }
    if (!m_Editable)
        return;
    const int length = m_Text.GetLength();
    // m_Text may have been replaced since the last key, so the caret is kept within it.
    m_Caret = std::clamp(m_Caret, 0, length);
    switch (virtualKey) {
    case VK_LEFT:
        m_Caret = std::max(m_Caret - 1, 0);
        return;
    case VK_RIGHT:
        m_Caret = std::min(m_Caret + 1, length);
        return;
    case VK_SPACE:
        InsertAtCaret(" ");
        return;
    case VK_BACK:
        if (m_Caret > 0) {
            m_Text.Delete(m_Caret - 1, 1);
            --m_Caret;
        }
        return;
    case VK_DELETE:
        if (m_Caret < length)
            m_Text.Delete(m_Caret, 1);
        return;
    case VK_END:
        m_Caret = length;
        return;
    case VK_HOME:
        m_Caret = 0;
        return;
    default:
        break;
    }
    // What the user's own keyboard layout typed with the key.
    const CString typed = CWnd::GetTypedText();
    for (int i = 0; i < typed.GetLength(); ++i)
        if (typed.GetAt(i) < L' ')
            return;
    InsertAtCaret(typed);
}

void CDropDownBox::InsertAtCaret(const CString& text)
{
    // With the caret at 2 in "abc", inserting "xy" gives "abxyc" with the caret at 4.
    m_Text.Insert(m_Caret, text);
    m_Caret += text.GetLength();
}

void CDropDownBox::SetItems(const CStringArray& items)
{
    m_List->ResetContent();
    for (const CString& item : items)
        m_List->AddString(item);
}

void CDropDownBox::OpenList()
{
    if (!m_List)
        return;
    // The window is created on the first opening only; later openings show it again at m_ListX,
    // m_ListY, as wide as the box.
    if (!m_List->GetSafeHwnd()) {
        m_List->Create(IDD_DROPDOWN_LIST, m_Owner);
        m_ListCreated = true;
    }
    m_List->Show(m_ListX, m_ListY, m_Width);
}

void CDropDownBox::DestroyPopup()
{
    if (m_List && m_List->GetSafeHwnd())
        m_List->DestroyWindow();
    // With m_List reset, OpenList and TakeOverChoice both return at once.
    m_List.reset();
    m_ListCreated = false;
}

void CDropDownBox::TakeOverChoice()
{
    // Only a m_Chosen of 1 counts. An empty chosen text keeps the typed text, but the value is
    // still taken over.
    if (!m_ListCreated || !m_List || m_List->m_Chosen != 1)
        return;
    if (!m_List->m_ChosenText.IsEmpty())
        m_Text = m_List->m_ChosenText;
    m_Value = m_List->m_ChosenValue;
    // The new text may be shorter, so the caret is kept within it.
    m_Caret = std::min(m_Caret, m_Text.GetLength());
}

int CDropDownBox::TextWidth(CDC* dc, const CString& text) const
{
    if (text.IsEmpty())
        return 0;
    // The rectangle only gives the starting corner; DT_CALCRECT returns the extent of the single
    // line.
    CRect r(m_X + m_TextLeft, m_Y + m_TextTop, m_X + m_Width, m_Y + m_Height);
    dc->DrawText(text, &r, LINE_FORMAT | DT_CALCRECT);
    return r.Width();
}

// The caret goes before the first character whose right edge lies more than
// 2 pixels right of the click, on the line as it was drawn (shifted when
// long).
void CDropDownBox::PlaceCaretAtClick(CDC* dc)
{
    // Uses the m_Shift of the last paint, that is, the line as it was drawn.
    const int left = m_X + m_TextLeft - m_Shift;
    const int length = m_Text.GetLength();
    for (int i = 1; i <= length; ++i)
        if (left + TextWidth(dc, m_Text.Left(i)) - 2 > m_ClickX) {
            m_Caret = i - 1;
            return;
        }
    m_Caret = length;
}

void CDropDownBox::DrawButton(CDC* dc)
{
    const int h = m_Height;
    CDC button;
    button.CreateCompatibleDC(dc);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(dc, BUTTON_SIZE, BUTTON_SIZE);
    CBitmap* oldBitmap = button.SelectObject(&canvas);
    // The canvas starts as the button bitmap; the lines below are drawn over it. They use the box
    // height h, not the canvas's 17.
    DrawBitmap(&button, BUTTON_CANVAS, 0, 0, BUTTON_SIZE, BUTTON_SIZE, 0, 0);

    CBrush* oldBrush = button.SelectObject(&m_ButtonBrush);
    CPen* oldPen = button.SelectObject(&m_ButtonLightPen);
    button.Rectangle(0, 0, 16, h - 1);
    DrawPolyline(&button, {{0, h - 3}, {16, h - 3}, {16, -1}});
    button.SelectObject(&m_ButtonDarkPen);
    DrawPolyline(&button, {{2, h - 4}, {15, h - 4}, {15, 0}});
    DrawPolyline(&button, {{1, h - 4}, {1, 1}, {15, 1}});
    DrawPolyline(&button, {{5, 8}, {8, 11}, {12, 7}});
    button.SelectObject(&m_BorderPen);
    DrawPolyline(&button, {{12, 5}, {4, 5}, {4, 8}, {8, 12}, {12, 8}, {12, 5}});
    button.SelectObject(oldPen);
    button.SelectObject(oldBrush);

    // The finished button goes 18 pixels left of the right edge and 1 pixel below the top.
    dc->BitBlt(m_X + m_Width - 18, m_Y + 1, BUTTON_SIZE, BUTTON_SIZE, &button, 0, 0, SRCCOPY);
    button.SelectObject(oldBitmap);
    // The arrow is drawn after the button is copied, so it lies on top of the finished button.
    DrawMaskedBitmap(dc, ARROW_IMAGE, ARROW_MASK, m_X + m_Width - 13, m_Y + 7, 7, 5, 0, 0);
}

void CDropDownBox::Paint(CDC* dc)
{
    const int x = m_X;
    const int y = m_Y;
    const int w = m_Width;
    const int h = m_Height;
    // The list's choice is taken over before drawing, so this paint already shows it.
    TakeOverChoice();

    CRgn clip;
    clip.CreateRectRgn(x, y, x + w, y + h);
    dc->SelectClipRgn(&clip);
    CBrush* oldBrush = dc->SelectObject(&m_FillBrush);
    CPen* oldPen = dc->SelectObject(&m_BorderPen);
    dc->Rectangle(x, y, x + w, y + h);
    dc->SelectObject(&m_SeparatorPen);
    DrawPolyline(dc, {{x + w - 19, y}, {x + w - 19, y + h - 1}});
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    DrawButton(dc);

    CFont* oldFont = dc->SelectObject(&g_FontTahoma16);
    if (m_ClickPending) {
        m_ClickPending = false;
        // Clicks right of x + w - m_ButtonWidth count as presses on the button.
        if (m_ClickX > x + w - m_ButtonWidth)
            OpenList();
        else
            PlaceCaretAtClick(dc);
    }

    CRgn textClip;
    // Text is clipped between 3 pixels inside the left edge and the separator at w - 19.
    textClip.CreateRectRgn(x + 3, y, x + w - 19, y + h);
    dc->SelectClipRgn(&textClip);
    m_Caret = std::clamp(m_Caret, 0, m_Text.GetLength());
    int caretX = x + m_TextLeft;
    m_Shift = 0;
    if (m_Editable) {
        const int before = TextWidth(dc, m_Text.Left(m_Caret));
        caretX += before;
        // A long line moves left so that the caret stays in view.
        if (m_Caret > 0 && before + 8 > w - 30)
            m_Shift = before + 34 - w;
    }
    COLORREF oldColour = dc->SetTextColor(0);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    // A wide rectangle for one line; the clip, not this rectangle, limits what shows.
    CRect text(x + m_TextLeft - m_Shift, y + 1, x + m_TextLeft - m_Shift + 1200, y + 41);
    dc->DrawText(m_Text, &text, LINE_FORMAT);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);

    if (m_Focused) {
        // A read-only box shows its focus mark at the left edge, 3 pixels in.
        const int c = m_Editable ? caretX - 1 - m_Shift : x + 3;
        CPen black(PS_SOLID, 1, 0);
        CPen* old = dc->SelectObject(&black);
        DrawPolyline(dc, {{c, y + 2}, {c, y + h - 2}});
        dc->SelectObject(old);
    }
    dc->SelectObject(oldFont);
    dc->SelectClipRgn(nullptr);
}

CDropDownBox* CDropDownList::FindDropDown(const CString& key)
{
    return FindElementByKey(*this, key);
}

void CDropDownList::FocusByTabIndex(int tabIndex)
{
    FocusElementsByTabIndex(*this, tabIndex);
}
