// The catering screen's picture: the tab strip, the item boxes with their
// charge panels, guest rows and totals, and the grand total.

#include "catering/frmCateringDetails.h"

#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"
#include "framework/ShapeDrawing.h"

#include <algorithm>

using namespace ShapeDrawing;

namespace {

// Black, white and the panel, bevel and total fills used by the item boxes and the grand total
// below.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kPanelFill = RGB(221, 245, 255);
const COLORREF kBevelShade = RGB(129, 160, 207);
const COLORREF kGuestRowFill = RGB(175, 235, 255);
const COLORREF kTotalFill = RGB(96, 136, 182);
const COLORREF kTotalShade = RGB(70, 97, 128);
const COLORREF kTotalLight = RGB(152, 178, 216);
// Resource number of a strip of 16-pixel icon frames: source x is 16 * frame for a collapsed item
// and 48 + 16 * frame for an expanded one.
constexpr int kExpandBitmap = 881;

// Shown by OnPaint when the help stage is 1.
const char* const kWelcomeText =
    "Welcome to the Catering screen.\r\n\r\n"
    "Here you can plan your catering menu, decide which of your guests will have which items on it, and keep "
    "track of your catering budget as you go.\r\n\r\n"
    "Each part of your menu is a catering item, added with the icons at the top of the screen: a main meal "
    "option, for example, or the drinks for the tables.\r\n\r\n"
    "Close this box and click the 'Add a catering item' icon to add your first item.";

// Shown by OnPaint when the help stage is 3.
const char* const kClosingText =
    "In this tutorial, you have seen how to add a Per Head catering item, and how to specify that it is one of "
    "your main meals.\r\n\r\n"
    "Items can also be charged per table, per glass or per bottle, or as a one-off cost when you already know "
    "what an item will cost in all. Experiment with a few items to see how your total changes.\r\n\r\n"
    "For more information, click the yellow 'Help' icon at the top of the screen.";

// A light panel: white light up the left and along the top one pixel
// inside, shade down the right and back along the bottom two pixels inside.
void DrawBevelledPanel(CDC* dc, const CRect& r, COLORREF fill)
{
    DrawBox(dc, r, fill);
    DrawLine(dc, kWhite, {CPoint(r.left + 1, r.bottom - 2), CPoint(r.left + 1, r.top + 1), CPoint(r.right - 1, r.top + 1)});
    DrawLine(dc, kBevelShade,
             {CPoint(r.right - 2, r.top + 2), CPoint(r.right - 2, r.bottom - 2), CPoint(r.left + 1, r.bottom - 2)});
}

// a / b rounded down, for rows above the list area.
int FloorDiv(int a, int b)
{
    // Needs b > 0. Plain division truncates toward zero, so -5 / 19 gives 0, but this gives -((5 +
    // 18) / 19) = -1.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

void frmCateringDetails::OnPaintContent(CDC* dc)
{
    m_Tabs.Draw(dc);
    // u is taken off every right edge in the item boxes and in the grand total, so all of them
    // narrow together.
    int u = ScrollAllowance();
    // Counted once per paint and passed to each item's charge line and total.
    int tables = m_Plan.CountTables();
    // Boxes that are only partly scrolled into view are cut at the edges of this region.
    dc->SelectClipRgn(&m_ItemClip);
    // y is the unscrolled layout position. PaintItem turns it into a screen top and moves it on by
    // each box's height plus 2.
    int y = kListTop;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i)
        PaintItem(dc, m_Plan.m_Items[i], y, u, tables);
    // Summed in cents after the loop above, which has called ComputeTotal for every item, drawn or
    // not.
    m_GrandTotal = 0;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i)
        m_GrandTotal = CCateringPlan::AddCents(m_GrandTotal, CCateringPlan::Cents(m_Plan.m_Items[i].m_Total));
    // The clip is dropped so the separator and the grand total, which lie outside the list area,
    // can be drawn.
    dc->SelectClipRgn(nullptr);
    // A two-pixel separator at fixed coordinates; unlike the boxes, it is not narrowed by u.
    DrawLine(dc, RGB(147, 182, 229), {CPoint(27, 503), CPoint(497, 503)});
    DrawLine(dc, RGB(205, 223, 248), {CPoint(27, 504), CPoint(497, 504)});
    PaintGrandTotal(dc, u);
}

void frmCateringDetails::PaintItem(CDC* dc, CCateringItem& item, int& y, int u, int tables)
{
    // The item must be an element of m_Plan.m_Items, because its index comes from pointer
    // subtraction.
    int index = static_cast<int>(&item - &m_Plan.m_Items[0]);
    int top = y - m_ScrollOffset;
    int names = item.m_GuestNames.GetSize();
    bool showGuests = ShowsGuests(item);
    int height = BoxHeight(item);
    // The span is recorded for every item, even one scrolled out of view.
    m_Rows.SetSpan(item.m_ID, top, top + height);
    // Only what meets the list area is drawn (the clip keeps the rest out
    // anyway); every item's total is still worked out for the grand total.
    // The selection frame reaches a pixel past the box.
    if (top - 2 >= kListBottom || top + height + 2 <= kListTop) {
        m_Plan.ComputeTotal(index, tables);
        // A skipped item still moves y by its full height, so the items after it keep their
        // positions.
        y += height + 2;
        return;
    }

    if (m_Rows.IsHovered(item.m_ID))
        DrawSkinStrip7(dc, 24, top, 476 - u, height);
    else
        DrawSkinStrip4(dc, 24, top, 476 - u, height);
    DrawLabel(dc, " " + item.m_Name, CRect(46, top + 3, 480 - u, top + 27), g_FontArial9Bold, kWhite, DT_LEFT);
    DrawSkinStrip1(dc, 47, top + 25, 438 - u, 17);
    DrawBevelledPanel(dc, CRect(47, top + 23, 485 - u, top + 44), kPanelFill);

    if (item.IsPerHead()) {
        DrawBevelledPanel(dc, CRect(47, top + 43, 341, top + 64), kPanelFill);
        DrawLabel(dc, "Expand Guests", CRect(57, top + 46, 341, top + 64), g_FontTahoma85, kBlack, DT_LEFT);
        const CRowStates::EBoxLook look = m_Rows.BoxLook(item.m_ID);
        // A pressed box uses frame 2, so a collapsed item copies from x 32 and an expanded one
        // from 48 + 32 = 80.
        int frame = look == CRowStates::EBoxLook::Pressed ? 2 : look == CRowStates::EBoxLook::Hover ? 1 : 0;
        CBitmap strip;
        // If the bitmap fails to load, only the icon is left out.
        if (strip.LoadBitmap(kExpandBitmap)) {
            CDC source;
            source.CreateCompatibleDC(dc);
            CBitmap* old = source.SelectObject(&strip);
            dc->BitBlt(29, top + 46, 16, 16, &source, (m_Rows.IsExpanded(item.m_ID) ? 48 : 0) + 16 * frame, 0, SRCCOPY);
            // The old bitmap goes back into the memory DC before source and strip are destroyed at
            // the end of the scope.
            source.SelectObject(old);
        }
    }
    if (showGuests) {
        // The guest rows meeting the list area, one spare either side.
        const int first = std::max(0, FloorDiv(kListTop - (top + 64), 19));
        // max(names, 1) keeps one row for the declined message when there are no names. With top
        // 100 above kListBottom, FloorDiv(57, 19) + 1 = 4, so rows 0 to 3 are drawn and row 3 is
        // the spare below.
        const int end = std::min(std::max(names, 1), FloorDiv(kListBottom - (top + 43), 19) + 1);
        for (int k = first; k < end; ++k) {
            DrawBevelledPanel(dc, CRect(47, top + 43 + 19 * k, 341, top + 63 + 19 * k), kGuestRowFill);
            // With no names, end is at most 1, so only row 0 takes the message.
            CString name = names > 0 ? item.m_GuestNames[k]
                                     : CString("All participating guests have declined their invitations");
            DrawLabel(dc, name, CRect(57, top + 46 + 19 * k, 341, top + 64 + 19 * k), g_FontTahoma85, kBlack, DT_LEFT);
        }
    }

    // The right-hand total panel has its own darker fill, with the light edge drawn after the
    // shade.
    CRect totalPanel(385 - u, top + 43, 485 - u, top + 64);
    DrawBox(dc, totalPanel, kTotalFill);
    DrawLine(dc, kTotalShade, {CPoint(totalPanel.right - 2, totalPanel.top + 2),
                               CPoint(totalPanel.right - 2, totalPanel.bottom - 2),
                               CPoint(totalPanel.left + 1, totalPanel.bottom - 2)});
    DrawLine(dc, kTotalLight, {CPoint(totalPanel.left + 1, totalPanel.bottom - 2),
                               CPoint(totalPanel.left + 1, totalPanel.top + 1)});

    DrawLabel(dc, m_Plan.ChargeLine(index, tables), CRect(57, top + 26, 492 - u, top + 44), g_FontTahoma85, kBlack,
             DT_LEFT);
    // For a drawn item, the total is worked out here, after its charge line.
    const std::int64_t total = m_Plan.ComputeTotal(index, tables);
    DrawLabel(dc, CCateringPlan::FormatCents(total), CRect(385 - u, top + 46, 478 - u, top + 64),
             g_FontTahoma85Bold, kWhite, DT_RIGHT);
    y += height + 2;

    // Drawn last so it lies over the box. It starts a pixel left of the box's x of 24.
    if (m_Rows.IsSelected(item.m_ID))
        DrawSelectionFrame(dc, 23, top, 24 + 476 - u, top + height);
}

void frmCateringDetails::PaintGrandTotal(CDC* dc, int u)
{
    CString text = "Your Total Catering Budget:      " + CCateringPlan::FormatCents(m_GrandTotal);
    // The text is measured in the same bold font that DrawLabel is given for it.
    dc->SelectObject(&g_FontTahoma85Bold);
    CRect measured(27, 513, 477 - u, 533);
    // DT_CALCRECT only resizes measured to fit the text; nothing is drawn.
    dc->DrawText(text, &measured, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    // Moved sideways so the right edge lands at 477 - u, which right-aligns the box whatever the
    // width of the amount.
    measured.OffsetRect(477 - u - measured.right, 0);
    // The box pads the text by 8 pixels on each side and by 4 above and below.
    DrawBox(dc, CRect(measured.left - 8, measured.top - 4, measured.right + 8, measured.bottom + 4), kTotalFill);
    DrawLabel(dc, text, measured, g_FontTahoma85Bold, kWhite, DT_RIGHT);
}

void frmCateringDetails::OnPaint()
{
    frmBase::OnPaint();
    // Without the memory DC, nothing pending is acted on and no help box is queued.
    if (!m_MemDC)
        return;
    // A selection and a scroll-range update that were asked for earlier are carried out here, each
    // once, and the flag is cleared first.
    if (m_PendingSelect) {
        m_PendingSelect = false;
        SelectItem(m_PendingSelectIndex);
    }
    if (m_RelayoutPending) {
        m_RelayoutPending = false;
        UpdateScrollRange();
    }
    // Each stage moves on before its box is queued, so a paint while the box
    // is open does not queue it again.
    if (m_HelpStage == 1) {
        m_HelpStage = 2;
        RunAfterPaint([this] { ShowHelpStage(kWelcomeText, 420, 320, 2, kFormName, "Close", 175, 0); });
    } else if (m_HelpStage == 3) {
        m_HelpStage = 4;
        RunAfterPaint([this] { ShowHelpStage(kClosingText, 420, 300, 4, kFormName, "Close", 175, 0); });
    }
    OfferTutorial(kFormName);
}
