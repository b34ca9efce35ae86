/*
 * Both catering screens draw and hit-test the same kTabs table. Draw paints each tab, raises the
 * current one and puts a white bold caption on it. TabAt maps a point to a table index, which
 * equals the ETab value.
 */
#include "framework/CCateringTabs.h"

#include "framework/CSharedFonts.h"
#include "framework/ShapeDrawing.h"

namespace CateringTabs {

namespace {

// The current tab joins the list panel below it.
const COLORREF kCurrentColour = RGB(82, 124, 175);
const COLORREF kOtherColour = RGB(129, 160, 207);

// Index order matches the ETab values, which Tab, Draw and TabAt rely on. The press rectangles
// span x 20 to 138 and 139 to 291, so they do not overlap.
const CTab kTabs[2] = {
    {CRect(20, 78, 137, kStripBottom), CRect(28, 77, 199, 101), CRect(20, 76, 138, kStripBottom), "Catering Details",
     "CATERINGDETAILS"},
    {CRect(137, 78, 291, kStripBottom), CRect(144, 77, 325, 101), CRect(139, 76, 291, kStripBottom),
     "Dietary Requirements", "DIETARYREQUIREMENTS"},
};

} // namespace

const CTab& Tab(ETab tab)
{
    // Any value other than kDietaryRequirements gives the first tab.
    return kTabs[tab == kDietaryRequirements ? 1 : 0];
}

void Draw(CDC* dc, ETab current)
{
    for (int i = 0; i < 2; ++i) {
        const CTab& tab = kTabs[i];
        // current is compared as an int, so a value other than 0 or 1 leaves both tabs in the
        // other colour.
        const bool isCurrent = i == current;
        const COLORREF colour = isCurrent ? kCurrentColour : kOtherColour;
        CRect fill = tab.m_Fill;
        // Raises the current tab: a top of 78 becomes 76, so its edge lines fall at 75 and 74,
        // which is kStripTop.
        if (isCurrent)
            fill.top -= 2;
        dc->FillSolidRect(&fill, colour);
        // A two-line top edge, one pixel shorter at each end per line, for
        // a rounded look.
        ShapeDrawing::DrawLine(dc, colour,
                               {CPoint(fill.left + 1, fill.top - 1), CPoint(fill.right - 1, fill.top - 1),
                                CPoint(fill.right - 2, fill.top - 2), CPoint(fill.left + 2, fill.top - 2),
                                CPoint(fill.left + 1, fill.top - 1)});
        // Remembered so that the font DrawLabel selects is taken out again.
        CFont* oldFont = dc->GetCurrentFont();
        ShapeDrawing::DrawLabel(dc, tab.m_Text, tab.m_Caption, g_FontTahoma16Bold, RGB(255, 255, 255),
                                DT_LEFT | DT_TOP);
        if (oldFont)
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
