/*
 * Draws the panel and tab strip that the address book and documents screens share, finds the tab
 * under a click, and turns a tab into a screen request. TABS gives each tab's span, edge inset,
 * idle colour and caption box. DrawSiblingTabs paints the panel, then every tab, then every
 * caption in white bold text. Captions come last because a caption box runs past its own tab and
 * would otherwise be covered by the next tab's fill. SiblingTabAt tests fixed rectangles that
 * match the tab spans, and RequestSiblingScreen acts on its result.
 */
#include "suppliers/SiblingScreens.h"

#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "platform/gdi/CPen.h"
#include "platform/types/WinTypes.h"

const char CHANGE_NOT_SAVED[] = "This change could not be saved. Your list shows what is stored.";

namespace {

constexpr COLORREF PANEL_COLOUR = RGB(82, 124, 175);

struct CTab {
    const char* m_Caption;
    int m_Left;
    int m_Right;
    int m_EdgeInset; // where the lower row of the top edge starts inside the tab
    COLORREF m_Colour; // when it is not the current tab
    CRect m_CaptionRect;
};

// Neighbouring tabs share an edge: each m_Right is the next tab's m_Left. The order must match the
// enum's values 0, 1 and 2.
const CTab TABS[] = {
    {"Summary", 20, 95, 1, RGB(111, 147, 201), CRect(28, 77, 199, 101)},
    {"Address Book", 95, 198, 0, RGB(144, 171, 212), CRect(101, 77, 325, 101)},
    {"External Documents", 198, 345, 1, RGB(144, 171, 212), CRect(208, 77, 345, 101)},
};

// A tab's filled body and its two-pixel top edge, one pixel shorter at each
// end on its upper row.
void DrawTab(CDC* dc, const CTab& tab, bool current)
{
    const COLORREF colour = current ? PANEL_COLOUR : tab.m_Colour;
    // The current tab starts two pixels higher. With the fill ending at 94, it is 18 pixels tall
    // against 16 for the others.
    const int top = current ? 76 : 78;
    dc->FillSolidRect(tab.m_Left, top, tab.m_Right - tab.m_Left, 94 - top, colour);
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    const int left = tab.m_Left + tab.m_EdgeInset;
    const int last = tab.m_Right - 1 - tab.m_EdgeInset; // drawn, unlike LineTo's end point
    // Row top-1 covers left..last. Row top-2 covers left+1..last-1, because LineTo leaves its end
    // point undrawn. For Summary (20 to 95, inset 1) that gives rows 21..93 and 22..92.
    dc->MoveTo(left, top - 1);
    dc->LineTo(last + 1, top - 1);
    dc->MoveTo(left + 1, top - 2);
    dc->LineTo(last, top - 2);
    // Puts the previous pen back before the local CPen goes out of scope.
    dc->SelectObject(old);
}

} // namespace

void DrawSiblingTabs(CDC* dc, ESiblingTab current)
{
    // The panel is 481 x 442 from (20,94), so its top meets the tabs' bottom edge at 94.
    dc->FillSolidRect(20, 94, 481, 442, PANEL_COLOUR);
    // None (-1) equals no index, so every tab draws in its idle colour.
    for (int i = 0; i < 3; ++i)
        DrawTab(dc, TABS[i], static_cast<int>(current) == i);
    CFont* old = dc->SelectObject(&g_FontTahoma16Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    for (const CTab& tab : TABS) {
        CRect r = tab.m_CaptionRect;
        dc->DrawText(tab.m_Caption, &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc->SelectObject(old);
}

ESiblingTab SiblingTabAt(CPoint point)
{
    // Rectangles are x, y, width, height. A y of 76 with height 18 covers even the current tab's
    // full height.
    if (PointInRect(point.x, point.y, 20, 76, 75, 18))
        return ESiblingTab::Summary;
    if (PointInRect(point.x, point.y, 95, 76, 103, 18))
        return ESiblingTab::AddressBook;
    if (PointInRect(point.x, point.y, 198, 76, 147, 18))
        return ESiblingTab::Documents;
    return ESiblingTab::None;
}

void RequestSiblingScreen(const char* fromKey, ESiblingTab tab)
{
    switch (tab) {
    case ESiblingTab::Summary:
        CScreenHistory::RequestScreen(fromKey, "SUMMARY");
        break;
    case ESiblingTab::AddressBook:
        CScreenHistory::RequestScreen(fromKey, "SERVICEADDRESSBOOK", "0");
        break;
    case ESiblingTab::Documents:
        CScreenHistory::RequestScreen(fromKey, "DOCUMENTS");
        break;
    case ESiblingTab::None:
        break;
    }
}

void EnableToolButton(frmBase& form, const char* key, bool enabled)
{
    // The bar takes a disabled flag, so the sense is inverted here.
    form.m_ToolButtons.SetButtonDisabled(key, !enabled);
}
