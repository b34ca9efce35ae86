/*
 * Paints a spin box as a white field as wide as its maximum's digits, with a two-arrow column at
 * its right, and steps the value on clicks. Each paint stores the arrow rectangles, and OnClick
 * tests the form's last pointer position against them, so clicks step nothing before the first
 * paint. The list finds boxes by key and hands tab focus to a shared helper.
 */
#include "framework/CSpinBox.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"
#include "framework/ElementColours.h"
#include "framework/ElementLookup.h"
#include "textbox/MousePosition.h"

namespace {

constexpr UINT ARROWS_BITMAP = 658; // up image at 1, up mask at 8, down image at 15, down mask at 22
constexpr COLORREF FIELD_FILL = 0xFFFFFF;
constexpr COLORREF ARROW_COLUMN_FILL = 0xEFD6BE;
constexpr COLORREF ARROW_FRAME = 0xA17955;
constexpr COLORREF LIGHT_EDGE = 0xFFF4DC;
constexpr COLORREF DARK_EDGE = 0xB39A82;


} // namespace

CString CSpinBox::WidthProbe(int maximum)
{
    // One 8 per digit of the maximum, e.g. 150 gives 888; maxima below 10, negatives included,
    // measure one digit.
    if (maximum >= 10 && maximum <= 99)
        return "88";
    if (maximum >= 100 && maximum <= 999)
        return "888";
    if (maximum >= 1000 && maximum <= 9999)
        return "8888";
    if (maximum >= 10000 && maximum <= 99999)
        return "88888";
    return "8";
}

// The arrows have no place until the first paint.
bool CSpinBox::OnArrow(const CRect& arrow)
{
    return !arrow.IsRectEmpty() && HitTestRect(g_MouseX, g_MouseY, arrow);
}

void CSpinBox::OnClick()
{
    // Up is tested first; at a bound nothing steps, e.g. value 5 with maximum 5 stays 5, and the
    // box takes focus either way.
    if (OnArrow(m_UpRect) && m_Value < m_Maximum)
        ++m_Value;
    else if (OnArrow(m_DownRect) && m_Minimum < m_Value)
        --m_Value;
    m_Focused = true;
}

void CSpinBox::Paint(CDC* dc)
{
    const int x = m_X;
    const int y = m_Y;
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85);
    CRect probe(0, 0, 500, 500);
    // DT_CALCRECT only measures into the probe; eight pixels of padding give the field width w.
    dc->DrawText(WidthProbe(m_Maximum), &probe, DT_CALCRECT);
    const int w = probe.Width() + 8;

    CPen border(PS_SOLID, 1, ELEMENT_BORDER);
    CBrush white(FIELD_FILL);
    CBrush column(ARROW_COLUMN_FILL);
    CPen frame(PS_SOLID, 1, ARROW_FRAME);
    CPen light(PS_SOLID, 1, LIGHT_EDGE);
    CPen dark(PS_SOLID, 1, DARK_EDGE);

    CPen* oldPen = dc->SelectObject(&border);
    CBrush* oldBrush = dc->SelectObject(&white);
    dc->Rectangle(x, y, x + w + 16, y + 23);
    dc->SelectObject(&column);
    dc->Rectangle(x + w + 1, y, x + w + 16, y + 23);
    dc->SelectObject(&frame);
    dc->Rectangle(x + w + 3, y + 2, x + w + 14, y + 21);
    DrawPolyline(dc, {{x + w + 3, y + 11}, {x + w + 13, y + 11}});

    // Mask and image lie side by side in one strip.
    DrawBitmap(dc, ARROWS_BITMAP, x + w + 6, y + 5, 5, 4, 8, 0, SRCAND);
    DrawBitmap(dc, ARROWS_BITMAP, x + w + 6, y + 5, 5, 4, 1, 0, SRCPAINT);
    DrawBitmap(dc, ARROWS_BITMAP, x + w + 6, y + 14, 5, 4, 22, 0, SRCAND);
    DrawBitmap(dc, ARROWS_BITMAP, x + w + 6, y + 14, 5, 4, 15, 0, SRCPAINT);
    // The hit areas are the frame's upper and lower halves, on either side of the line at y + 11.
    m_UpRect = CRect(x + w + 3, y + 2, x + w + 14, y + 11);
    m_DownRect = CRect(x + w + 3, y + 12, x + w + 14, y + 21);

    dc->SelectObject(&light);
    DrawPolyline(dc, {{x + w + 4, y + 9}, {x + w + 4, y + 3}, {x + w + 13, y + 3}});
    DrawPolyline(dc, {{x + w + 4, y + 18}, {x + w + 4, y + 12}, {x + w + 13, y + 12}});
    dc->SelectObject(&dark);
    DrawPolyline(dc, {{x + w + 4, y + 10}, {x + w + 12, y + 10}, {x + w + 12, y + 2}});
    DrawPolyline(dc, {{x + w + 4, y + 19}, {x + w + 12, y + 19}, {x + w + 12, y + 11}});
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);

    COLORREF oldColour = dc->SetTextColor(0);
    CRect text(x + 5, y + 4, x + w, y + 23);
    dc->DrawText(CString::Formatted("%i", m_Value), &text, 0);
    dc->SetTextColor(oldColour);
    dc->SelectClipRgn(nullptr);
    dc->SelectObject(oldFont);
}

CSpinBox* CSpinBoxList::FindSpinBox(const CString& key)
{
    if (CSpinBox* box = FindElementByKey(*this, key))
        return box;
    // A deque keeps pointers handed out earlier valid as more detached boxes are added.
    return &m_Detached.emplace_back();
}

void CSpinBoxList::FocusByTabIndex(int tabIndex)
{
    FocusElementsByTabIndex(*this, tabIndex);
}
