// The element adders of the form base, the accept-cancel row of popups, and
// the small input helpers many forms call.

#include "framework/frmBase.h"

#include "framework/ElementColours.h"
#include "framework/ElementLookup.h"

namespace {

// Each row holds a month's full name and then its three-letter form; MonthName reads only the
// first column, MonthNumber matches either, and row i stands for month i + 1.
const char* const MONTHS[12][2] = {
    {"January", "Jan"}, {"February", "Feb"}, {"March", "Mar"},     {"April", "Apr"},
    {"May", "May"},     {"June", "Jun"},     {"July", "Jul"},      {"August", "Aug"},
    {"September", "Sep"}, {"October", "Oct"}, {"November", "Nov"}, {"December", "Dec"},
};

// Both accept-cancel buttons share this size: Accept spans right band minus 142 to minus 76 and
// Cancel minus 74 to minus 8, leaving 2 pixels between them.
constexpr int ROW_BUTTON_WIDTH = 66;
constexpr int ROW_BUTTON_HEIGHT = 22;

// Position, size and key of a keyed element; the element takes the form's
// next running number as its tab index.
template <class Element>
Element& PlaceKeyed(Element& element, const CString& key, int x, int y, int width, int height, int& nextId)
{
    element.m_Key = key;
    element.m_X = x;
    element.m_Y = y;
    element.m_Width = width;
    element.m_Height = height;
    // The post-increment hands out the counter's current value and then advances it, so keyed
    // elements get tab indexes in the order they were added, whatever their kind.
    element.m_TabIndex = nextId++;
    return element;
}

} // namespace

void frmBase::AddTextBox(const CString& key, int x, int y, int width, int height)
{
    CTextBox& box = PlaceKeyed(m_TextBoxes.Add(), key, x, y, width, height, m_NextElementId);
    // The box keeps a raw pointer to the form's memory DC, the one OnPaint fills; it is null if
    // the form has not made that DC yet.
    box.m_MemDC = m_MemDC.get();
    box.SetBrushColour(ELEMENT_FILL);
    box.SetPenColour(ELEMENT_BORDER);
    // The text is inset 3 pixels at the top and left, 8 at the right and 1 at the bottom: a box at
    // (10,20) sized 100 by 24 gets (13,23)-(102,43).
    box.m_TextRect = CRect(x + 3, y + 3, x + width - 8, y + height - 1);
}

// --- plain text areas

void frmBase::AddTextArea(const CString& key, int x, int y, int width, int height)
{
    CTextArea& area = PlaceKeyed(m_TextAreas.Add(), key, x, y, width, height, m_NextElementId);
    area.m_DC = m_MemDC.get();
    // Each area creates its own brush and pen rather than sharing the form's colours through
    // setters as text boxes do.
    area.m_BackBrush.CreateSolidBrush(ELEMENT_FILL);
    area.m_BorderPen.CreatePen(PS_SOLID, 1, ELEMENT_BORDER);
    area.m_TextRect = CRect(x + 3, y + 3, x + width - 3, y + height - 3);
}

CTextArea* frmBase::FindTextArea(const CString& key)
{
    // Never returns null: an unknown key gets a fresh area owned by m_DetachedTextAreas, which
    // lives as long as the form but is not in m_TextAreas, so nothing paints it or sends it input;
    // each miss adds another.
    if (CTextArea* area = FindElementByKey(m_TextAreas, key))
        return area;
    m_DetachedTextAreas.push_back(std::make_unique<CTextArea>());
    return m_DetachedTextAreas.back().get();
}

void frmBase::AddDropDown(const CString& key, int x, int y, int width, int height, const CStringArray& items)
{
    CDropDownBox& box = PlaceKeyed(m_DropDowns.Add(), key, x, y, width, height, m_NextElementId);
    box.m_Owner = this;
    CRect window;
    GetWindowRect(&window);
    // The list is placed in screen coordinates just below the box, from the window rectangle: a
    // window at (200,100) and a box at (30,50) with height 20 put it at (230,170).
    box.m_ListX = window.left + x;
    box.m_ListY = window.top + y + height;
    for (const CString& item : items)
        box.m_List->AddString(item);
}

void frmBase::AddCheckBox(const CString& key, int x, int y, int width, int height)
{
    PlaceKeyed(m_CheckBoxes.Add(), key, x, y, width, height, m_NextElementId);
}

void frmBase::AddSpinBox(const CString& key, int x, int y, int width, int height)
{
    PlaceKeyed(m_SpinBoxes.Add(), key, x, y, width, height, m_NextElementId);
}

void frmBase::AddIconDropper(const CString& key, int x, int y, int width, int height)
{
    PlaceKeyed(m_IconDroppers.Add(), key, x, y, width, height, m_NextElementId);
}

void frmBase::AddLabel(const CString& text, int x, int y, UINT format)
{
    // Labels and separators take no key and no tab index, so focus and Tab never reach them.
    m_Labels.Add(text, x, y, format);
}

void frmBase::AddSeparator(const CString& orientation, int x, int y, int length)
{
    m_Separators.Add(orientation, x, y, length);
}

void frmBase::AddPushButton(const CString& caption, int x, int y, int width, int height)
{
    // Push buttons also get no key and no tab index, so Tab skips them.
    CPushButton& button = m_PushButtons.Add();
    button.m_Caption = caption;
    button.m_X = x;
    button.m_Y = y;
    button.m_Width = width;
    button.m_Height = height;
}

// "Cancel" ends 8 pixels left of the right band, "Accept" 2 pixels left of
// it, and the rule runs 5 pixels above them.
void frmBase::AddAcceptCancelRow()
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    if (m_RightBand == 0)
        m_RightBand = m_BorderWidth; // the form keeps it
    const int bottom = m_BottomBand == 0 ? m_BorderWidth : m_BottomBand;
    AddSeparator("HORIZONTAL", m_BorderWidth, h - bottom - 31, w - m_BorderWidth - m_RightBand);
    AddPushButton("Accept", w - m_RightBand - 142, h - bottom - 26, ROW_BUTTON_WIDTH, ROW_BUTTON_HEIGHT);
    AddPushButton("Cancel", w - m_RightBand - 74, h - bottom - 26, ROW_BUTTON_WIDTH, ROW_BUTTON_HEIGHT);
}

void frmBase::ClearFocus()
{
    bool hadFocus = false;
    auto clear = [&hadFocus](auto& list) {
        for (auto& element : list)
            if (element.m_Focused) {
                element.m_Focused = false;
                hadFocus = true;
            }
    };
    clear(m_TextBoxes);
    clear(m_TextAreas);
    clear(m_DropDowns);
    clear(m_CheckBoxes);
    clear(m_SpinBoxes);
    clear(m_PushButtons);
    // Repaints only when some element actually lost focus; icon droppers, labels and separators
    // are not touched.
    if (hadFocus)
        Invalidate(FALSE);
}

bool frmBase::IsAllDigits(const CString& text)
{
    // An empty string passes as all digits; only the characters '0' to '9' count.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) < L'0' || text.GetAt(i) > L'9')
            return false;
    return true;
}

CString frmBase::MonthName(int month)
{
    // Months outside 1 to 12 give an empty string.
    if (month < 1 || month > 12)
        return CString();
    return MONTHS[month - 1][0];
}

int frmBase::MonthNumber(const CString& text)
{
    // The comparison is exact and case-sensitive; "May" matches both columns of its row, and text
    // matching no row gives 0.
    for (int i = 0; i < 12; ++i)
        if (text == MONTHS[i][0] || text == MONTHS[i][1])
            return i + 1;
    return 0;
}
