#include "catering/CCateringTabs.h"

#include "framework/CSharedFonts.h"

namespace CateringTabs {

namespace {

// The dietary screen's tab colours: the current tab joins the list panel.
const COLORREF kCurrentColour = RGB(82, 124, 175);
const COLORREF kOtherColour = RGB(129, 160, 207);

const CTab kTabs[2] = {
    {CRect(20, 65, 137, 80), CRect(28, 64, 137, 80), CRect(20, 63, 137, 79), "Catering Details", "CATERINGDETAILS"},
    {CRect(137, 65, 291, 80), CRect(144, 64, 291, 80), CRect(137, 63, 291, 79), "Dietary Requirements",
     "DIETARYREQUIREMENTS"},
};

} // namespace

const CTab& Tab(ETab tab)
{
    return kTabs[tab == kDietaryRequirements ? 1 : 0];
}

void Draw(CDC* dc, ETab current)
{
    for (int i = 0; i < 2; ++i) {
        const CTab& tab = kTabs[i];
        bool isCurrent = i == current;
        COLORREF colour = isCurrent ? kCurrentColour : kOtherColour;
        // The current tab stands two pixels taller, with a rounded top edge.
        CRect fill = tab.m_Fill;
        if (isCurrent)
            fill.top -= 2;
        dc->FillSolidRect(&fill, colour);
        CPen pen(PS_SOLID, 1, colour);
        CPen* oldPen = dc->SelectObject(&pen);
        dc->MoveTo(fill.left + 1, fill.top - 1);
        dc->LineTo(fill.right - 1, fill.top - 1);
        dc->MoveTo(fill.left + 2, fill.top - 2);
        dc->LineTo(fill.right - 2, fill.top - 2);
        dc->SelectObject(oldPen);
        CFont* oldFont = dc->SelectObject(&g_FontTahoma16Bold);
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
        CRect caption = tab.m_Caption;
        if (isCurrent)
            caption.OffsetRect(0, -2);
        dc->DrawText(tab.m_Text, &caption, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        dc->SelectObject(oldFont);
    }
}

int TabAt(CPoint point)
{
    for (int i = 0; i < 2; ++i)
        if (HitTestRect(point.x, point.y, kTabs[i].m_Press))
            return i;
    return -1;
}

} // namespace CateringTabs
