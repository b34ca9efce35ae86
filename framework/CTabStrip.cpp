#include "framework/CTabStrip.h"

#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "framework/ShapeDrawing.h"

#include <algorithm>

namespace {

// The current tab joins the list panel below it.
const COLORREF kCurrentColour = RGB(82, 124, 175);
const COLORREF kOtherColour = RGB(129, 160, 207);

struct CPlace {
    CRect m_Fill;    // the fill of a tab that is not current; the current one stands taller
    CRect m_Caption;
    CRect m_Press;   // all four edges belong to it
};

const CPlace PLACES[CTabStrip::kPlaces] = {
    {CRect(20, 78, 137, CTabStrip::kStripBottom), CRect(28, 77, 199, 101),
     CRect(20, 76, 138, CTabStrip::kStripBottom)},
    {CRect(137, 78, 291, CTabStrip::kStripBottom), CRect(144, 77, 325, 101),
     CRect(139, 76, 291, CTabStrip::kStripBottom)},
};

} // namespace

CTabStrip::CTabStrip(std::span<const CTabStripTab> tabs, int current)
    : m_Tabs(tabs.first(std::min<size_t>(tabs.size(), kPlaces))), m_Current(current)
{
}

void CTabStrip::Draw(CDC* dc) const
{
    for (size_t i = 0; i < m_Tabs.size(); ++i) {
        const CPlace& place = PLACES[i];
        const bool isCurrent = static_cast<int>(i) == m_Current;
        const COLORREF colour = isCurrent ? kCurrentColour : kOtherColour;
        CRect fill = place.m_Fill;
        if (isCurrent)
            fill.top -= 2;
        dc->FillSolidRect(&fill, colour);
        // A two-line top edge, one pixel shorter at each end per line, for
        // a rounded look.
        ShapeDrawing::DrawLine(dc, colour,
                               {CPoint(fill.left + 1, fill.top - 1), CPoint(fill.right - 1, fill.top - 1),
                                CPoint(fill.right - 2, fill.top - 2), CPoint(fill.left + 2, fill.top - 2),
                                CPoint(fill.left + 1, fill.top - 1)});
        CFont* oldFont = dc->GetCurrentFont();
        ShapeDrawing::DrawLabel(dc, m_Tabs[i].m_Caption, place.m_Caption, g_FontTahoma16Bold, RGB(255, 255, 255),
                                DT_LEFT | DT_TOP);
        if (oldFont)
            dc->SelectObject(oldFont);
    }
}

int CTabStrip::TabAt(CPoint point) const
{
    for (size_t i = 0; i < m_Tabs.size(); ++i)
        if (HitTestRect(point.x, point.y, PLACES[i].m_Press))
            return static_cast<int>(i);
    return -1;
}

bool CTabStrip::Press(CPoint point, const CString& fromKey) const
{
    const int tab = TabAt(point);
    if (tab < 0 || tab == m_Current)
        return false;
    CScreenHistory::RequestScreen(fromKey, m_Tabs[static_cast<size_t>(tab)].m_ScreenKey);
    return true;
}
