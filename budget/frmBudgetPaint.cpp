// The budget sheet on screen: the summary line, the category blocks with
// their cost rows, the totals panel, and the hit test over what was drawn.

#include "budget/frmBudget.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"

#include <functional>

namespace {

// Bitmap resources; the _LIT row replaces the plain row under the pointer and also supplies the
// lit patches laid over single value cells.
constexpr UINT COST_ROW = 987;
constexpr UINT COST_ROW_LIT = 688;
constexpr UINT STRIP_CAPTIONS = 892;
constexpr UINT STRIP_PLAIN = 684;
constexpr UINT PANEL_BACKGROUND = 767;
constexpr UINT PANEL_RULE = 373;
constexpr UINT BOX_MASK = 283;
constexpr UINT BOX_PLUS = 370;
constexpr UINT BOX_MINUS = 715;
constexpr UINT NOTE_MASK = 465;
constexpr UINT NOTE_MARK = 466;

// A category band spans x 41 to 482 and cost rows 60 to 477; an open category is a 28-pixel
// header, 17 pixels per cost and a 22-pixel foot, while a closed one is 24 tall.
constexpr int BAND_X = 41;
constexpr int BAND_WIDTH = 442;
constexpr int ROW_X = 60;
constexpr int ROW_WIDTH = 418;
constexpr int ROW_HEIGHT = 17;
constexpr int STRIP_X = 254;
constexpr int STRIP_WIDTH = 224;
constexpr int HEADER = 28;
constexpr int FOOT = 22;
constexpr int COLLAPSED = 24;

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF TAG_FILL = RGB(159, 183, 211);
constexpr COLORREF TAG_LIGHT = RGB(128, 152, 180);
constexpr COLORREF TAG_DARK = RGB(79, 98, 119);
constexpr COLORREF TAG_SHADOW = RGB(152, 169, 188);

// Right edges of the four slots; a PAID figure in a cost row or category
// total stands 4 pixels right of its slot's edge.
constexpr int SLOT_RIGHT[4] = {305, 360, 415, 473};
// Left bounds only limit how far right-aligned text may reach; the totals panel uses TOTAL_LEFT,
// whose fourth slot starts 4 pixels later.
constexpr int SLOT_LEFT[4] = {256, 311, 366, 420};
constexpr int TOTAL_LEFT[4] = {256, 311, 366, 424};
constexpr int PAID_SHIFT = 4;

// The value cells of a cost row, by their left edge (exclusive) and right
// edge (inclusive); the costs-only sheet has its costs in slot 2.
constexpr int BUDGET_CELL[2] = {254, 309};
constexpr int COSTS_CELL[2] = {309, 364};
constexpr int COSTS_ONLY_CELL[2] = {364, 419};
constexpr int PAID_CELL[2] = {423, 477};

// Adds "+" only when asked and the value is above zero; zero and negatives show as CMoney::Format
// gives them.
CString Figure(std::int64_t value, bool signedPlus)
{
    return (signedPlus && value > 0 ? CString("+") : CString()) + CMoney::Format(value);
}

// The four values a totals row can show; each slot picks one by its column key.
struct CSlotValues {
    std::int64_t budget, costs, paid, difference;
};

// Rules the row area in two pieces, leaving the 420–423 gap before the paid column clear.
void DrawRule(CDC* dc, int y)
{
    dc->MoveTo(ROW_X, y);
    dc->LineTo(420, y);
    dc->MoveTo(423, y);
    dc->LineTo(478, y);
}

} // namespace

// Any key other than BUDGET, COSTS or PAID gives the difference: actual cost minus budget, taken
// before truncation and signed with "+" when positive.
CString frmBudget::CostValue(const CCostRow& cost, const CString& key)
{
    if (key == "BUDGET")
        return Figure(CMoney::Truncate(cost.m_Budget), false);
    if (key == "COSTS")
        return Figure(CMoney::Truncate(cost.m_ActualCost), false);
    if (key == "PAID")
        return Figure(CMoney::Truncate(cost.m_AmountPaid), false);
    return Figure(CMoney::Truncate(cost.m_ActualCost - cost.m_Budget), true);
}

// Runs on every paint, so edited costs show in the sums without a reload; only the first
// m_CostCount costs of the first m_CategoryCount categories count.
void frmBudget::RecomputeTotals()
{
    for (int c = 0; c < m_CategoryCount; ++c) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        category.m_SumBudget = category.m_SumActualCost = category.m_SumAmountPaid = 0;
        for (int i = 0; i < category.m_CostCount; ++i) {
            const CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
            category.m_SumBudget = CMoney::Add(category.m_SumBudget, cost.m_Budget);
            category.m_SumActualCost = CMoney::Add(category.m_SumActualCost, cost.m_ActualCost);
            category.m_SumAmountPaid = CMoney::Add(category.m_SumAmountPaid, cost.m_AmountPaid);
        }
        category.m_SumDifference = category.m_SumActualCost - category.m_SumBudget;
    }
}

// The long form only when some cost has been costed against a positive
// budget: a percentage of a budget of 0 or less means nothing.
CString frmBudget::SummaryText(std::int64_t overall, std::int64_t spent, std::int64_t budgeted)
{
    // Example: overall 10000, spent 7500, budgeted 8000 gives "Left to spend: 2500" and 100 −
    // 750000/8000 = 100 − 93 = 7, so "Under spending by 7%"; integer division drops the fraction.
    const std::int64_t left = overall - spent;
    CString text = "Budget: " + CMoney::Format(overall) + " / Left to spend: " + CMoney::Format(left);
    if (budgeted <= 0)
        return text;
    if (spent == budgeted)
        return text + " / Spending on budget";
    std::int64_t percent = budgeted > spent ? 100 - spent * 100 / budgeted : spent * 100 / budgeted - 100;
    // A difference below one percent still reads 1%: spent 8040 against 8000 gives 804000/8000 −
    // 100 = 0, shown as "Over spending by 1%".
    if (percent == 0)
        percent = 1;
    return text + " / " + (budgeted > spent ? "Under spending" : "Over spending") + " by " +
           CMoney::Format(percent) + "%";
}

// spent counts every cost, but budgeted counts only the budgets of costs with an actual cost above
// zero. The percentage therefore compares spending with the budgets of items already costed.
void frmBudget::SpendingTotals(std::int64_t& spent, std::int64_t& budgeted) const
{
    spent = 0;
    budgeted = 0;
    for (int c = 0; c < m_CategoryCount; ++c)
        for (const CCostRow& cost : m_Categories[static_cast<size_t>(c)].m_Costs) {
            spent = CMoney::Add(spent, cost.m_ActualCost);
            if (cost.m_ActualCost > 0)
                budgeted = CMoney::Add(budgeted, cost.m_Budget);
        }
}

void frmBudget::OnPaint()
{
    // m_MemDC is read before the base paint runs; QueueFirstUse follows only when it was already
    // set at that point.
    const bool painting = m_MemDC != nullptr;
    frmBase::OnPaint();
    if (painting)
        QueueFirstUse();
}

void frmBudget::OnPaintContent(CDC* dc)
{
    // The keys decide what each of the four slots shows: all four in the full view, only COSTS in
    // slot 2 in the costs-only view; drawTexts skips slots with empty keys.
    if (m_ViewMode == BUDGET_VIEW_ALL) {
        m_ColumnKeys[0] = "BUDGET";
        m_ColumnKeys[1] = "COSTS";
        m_ColumnKeys[2] = "DIFFERENCE";
        m_ColumnKeys[3] = "PAID";
    } else {
        m_ColumnKeys[0].Empty();
        m_ColumnKeys[1].Empty();
        m_ColumnKeys[2] = "COSTS";
        m_ColumnKeys[3].Empty();
    }
    RecomputeTotals();
    const bool allColumns = m_ViewMode == BUDGET_VIEW_ALL;
    // Only the full view uses the captioned strip; in the costs-only view, drawStrip writes "Cost"
    // over the plain one.
    const UINT headerStrip = allColumns ? STRIP_CAPTIONS : STRIP_PLAIN;

    // The font and pen selected here are put back at the end of the paint.
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(WHITE);
    CPen black(PS_SOLID, 1, BLACK);
    CPen* oldPen = dc->SelectObject(&black);

    // Values of one row kind, right-aligned in their slots; a slot whose
    // key is empty shows nothing.
    auto drawTexts = [&](const std::function<CString(const CString&)>& text, int top, const int* lefts,
                         bool paidShift) {
        for (int slot = 0; slot < 4; ++slot) {
            const CString& key = m_ColumnKeys[slot];
            if (key.IsEmpty())
                continue;
            // Example: PAID is in slot 3, so with the shift its text ends at 477 rather than 473.
            int right = SLOT_RIGHT[slot] + (paidShift && key == "PAID" ? PAID_SHIFT : 0);
            CRect box(lefts[slot], top, right, top + 16);
            dc->DrawText(text(key), &box, DT_RIGHT | DT_SINGLELINE);
        }
    };
    auto drawValues = [&](const CSlotValues& values, int top, const int* lefts, bool paidShift) {
        drawTexts(
            [&values](const CString& key) {
                // The difference covers every key other than the three named, and only DIFFERENCE
                // gets a "+" sign.
                std::int64_t value = key == "BUDGET"  ? values.budget
                                     : key == "COSTS" ? values.costs
                                     : key == "PAID"  ? values.paid
                                                      : values.difference;
                return Figure(value, key == "DIFFERENCE");
            },
            top, lefts, paidShift);
    };
    // The costs-only strip carries its one caption over slot 2.
    auto drawStrip = [&](int y, UINT strip, bool captioned) {
        // The captioned strip bitmap is 19 pixels tall, the plain one 17.
        DrawBitmap(dc, strip, STRIP_X, y, STRIP_WIDTH, strip == STRIP_CAPTIONS ? 19 : 17, 0, 0);
        if (captioned && !allColumns) {
            dc->SelectObject(&g_FontTahoma85Bold);
            dc->SetTextColor(WHITE);
            CRect box(SLOT_LEFT[2], y + 2, SLOT_RIGHT[2], y + 16);
            dc->DrawText("Cost", &box, DT_CENTER | DT_SINGLELINE);
        }
    };

    // Summary line.
    std::int64_t spent = 0;
    std::int64_t budgeted = 0;
    SpendingTotals(spent, budgeted);
    dc->SelectObject(&g_FontTahoma85Bold);
    CRect summary(99, 52, 501, 65);
    dc->DrawText(SummaryText(m_OverallBudget, spent, budgeted), &summary, DT_RIGHT | DT_SINGLELINE);

    // Category blocks, clipped to the list. Every row's position is stored,
    // drawn or not, so the hit test never finds a row where it no longer is.
    dc->SelectClipRgn(&m_ListRegion);
    // The first block starts at the list's top minus the scroll offset; each later one starts 4
    // below the previous block's last row. For example, a closed first block at 80 ends at 103,
    // and the next starts at 107.
    int top = m_ListRect.top - m_ScrollOffset;
    for (int c = 0; c < m_CategoryCount; ++c) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        // An expanded category with no costs draws as closed.
        const bool open = category.m_Expanded && category.m_CostCount > 0;
        // Example: three open costs give 28 + 3 × 17 + 22 = 101 pixels.
        const int height = open ? HEADER + ROW_HEIGHT * category.m_CostCount + FOOT : COLLAPSED;
        if (c > 0)
            top = m_Categories[static_cast<size_t>(c - 1)].m_BottomY + 4;
        category.m_PositionY = top;
        category.m_BottomY = top + height - 1;
        if (open)
            for (int i = 0; i < category.m_CostCount; ++i) {
                CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
                // Rows follow one another 17 apart, from 28 below the block's top. The costs of a
                // closed category keep their old places; HitTestRows skips them because it checks
                // m_Expanded and m_CostCount first.
                cost.m_PositionY = i == 0 ? top + HEADER : category.m_Costs[static_cast<size_t>(i - 1)].m_BottomY;
                cost.m_BottomY = cost.m_PositionY + ROW_HEIGHT;
            }
        const int bottom = category.m_BottomY;
        if (top >= m_ListRect.bottom || bottom < m_ListRect.top)
            continue; // wholly outside the list: the clip would hide all of it
        // The band drawn under the pointer differs from the plain one.
        if (category.m_Hover)
            DrawSkinStrip7(dc, BAND_X, top, BAND_WIDTH, height);
        else
            DrawSkinStrip4(dc, BAND_X, top, BAND_WIDTH, height);
        dc->SelectObject(&g_FontTahoma16Bold);
        dc->SetTextColor(WHITE);
        CRect name(47, top + 4, 1247, top + 44);
        dc->DrawText(" " + category.m_Name, &name, DT_LEFT);
        // The expand box appears only when there are costs to show: minus when expanded, plus when
        // not.
        if (category.m_CostCount > 0)
            DrawMaskedBitmap(dc, category.m_Expanded ? BOX_MINUS : BOX_PLUS, BOX_MASK, 26, top + 4, 14, 14, 0, 0);
        if (category.m_Selected) {
            // The 2-pixel frame is pulled 1 pixel inward at the top of the first category and the
            // bottom of the last.
            const int a = c == 0 ? 1 : 0;
            const int b = c == m_CategoryCount - 1 ? 1 : 0;
            CPen frame(PS_SOLID, 2, BLACK);
            dc->SelectObject(&frame);
            dc->MoveTo(40, top + a);
            dc->LineTo(483, top + a);
            dc->LineTo(483, top + height - b);
            dc->LineTo(40, top + height - b);
            dc->LineTo(40, top + a - 1);
            dc->SelectObject(&black);
        }
        const CSlotValues totals{category.m_SumBudget, category.m_SumActualCost, category.m_SumAmountPaid,
                                 category.m_SumDifference};
        // Left bounds of 67 give a closed block's totals room across the whole band; they only
        // limit how far right-aligned text may reach.
        const int totalLefts[4] = {67, 67, 67, 67};
        // The closed form draws a strip and a rule at the top. It shows totals only when the
        // category is not expanded, so an expanded category without costs shows an empty strip.
        if (!open) {
            drawStrip(top + 4, STRIP_PLAIN, false);
            dc->MoveTo(STRIP_X, top + 3);
            dc->LineTo(420, top + 3);
            dc->MoveTo(423, top + 3);
            dc->LineTo(478, top + 3);
            if (!category.m_Expanded) {
                dc->SelectObject(&g_FontTahoma85Bold);
                dc->SetTextColor(WHITE);
                drawValues(totals, top + 5, totalLefts, true);
            }
            continue;
        }
        // The header strip sits 8 below the top, and the rule at 27 lies just above the first cost
        // row at 28.
        drawStrip(top + 8, headerStrip, true);
        DrawRule(dc, top + 27);
        for (int i = 0; i < category.m_CostCount; ++i) {
            const CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
            const int y = cost.m_PositionY;
            // Each lit cell patch takes its source offset as the cell's left edge minus ROW_X, so
            // it lines up with the row's own picture; the budget cell copies from x 194.
            DrawBitmap(dc, cost.m_Hover ? COST_ROW_LIT : COST_ROW, ROW_X, y, ROW_WIDTH, ROW_HEIGHT, 0, 0);
            if (allColumns) {
                if (cost.m_HoverBudget)
                    DrawBitmap(dc, COST_ROW_LIT, BUDGET_CELL[0], y, 56, ROW_HEIGHT, BUDGET_CELL[0] - ROW_X, 0);
                if (cost.m_HoverActualCost)
                    DrawBitmap(dc, COST_ROW_LIT, COSTS_CELL[0], y, 56, ROW_HEIGHT, COSTS_CELL[0] - ROW_X, 0);
                if (cost.m_HoverAmountPaid)
                    DrawBitmap(dc, COST_ROW_LIT, PAID_CELL[0], y, 56, ROW_HEIGHT, PAID_CELL[0] - ROW_X, 0);
            } else if (cost.m_HoverActualCost) {
                // In the costs-only view, only the costs cell lights.
                DrawBitmap(dc, COST_ROW_LIT, COSTS_ONLY_CELL[0], y, 56, ROW_HEIGHT, COSTS_ONLY_CELL[0] - ROW_X, 0);
            }
            // HitTestRows treats the same spot as the notes area and shows the notes in a balloon.
            if (!cost.m_MyNotes.IsEmpty())
                DrawMaskedBitmap(dc, NOTE_MARK, NOTE_MASK, 233, y + 4, 14, 10, 0, 0);
            dc->SelectObject(&g_FontTahoma85Bold);
            dc->SetTextColor(BLACK);
            drawTexts([&cost](const CString& key) { return CostValue(cost, key); }, y + 2, SLOT_LEFT, true);
            if (cost.m_Selected) {
                // The last row's frame reaches 1 pixel lower than the others.
                const int b = i == category.m_CostCount - 1 ? 1 : 0;
                CPen frame(PS_SOLID, 2, BLACK);
                dc->SelectObject(&frame);
                dc->MoveTo(ROW_X, y);
                dc->LineTo(478, y);
                dc->LineTo(478, y + 16 + b);
                dc->LineTo(ROW_X, y + 16 + b);
                dc->LineTo(ROW_X, y - 1);
                dc->SelectObject(&black);
            }
            CRect costName(67, y + 2, 1267, y + 42);
            dc->DrawText(cost.m_Name, &costName, DT_LEFT);
            // The main payer gets no tag, and neither does a payer whose text is empty. The tag
            // starts 10 pixels past the name's width in the current bold font; DrawPayerTag uses
            // only the rectangle's left and top.
            if (cost.m_PayerName != "Main Payer") {
                const CString payer = GetPayerText(cost);
                if (!payer.IsEmpty()) {
                    const int left = 77 + dc->GetTextExtent(cost.m_Name).cx;
                    DrawPayerTag(dc, CRect(left, y + 2, left, y + 2), payer);
                }
            }
        }
        // The foot rule and strip sit 21 and 20 pixels above the block's last row, within the
        // 22-pixel foot.
        DrawRule(dc, bottom - 21);
        drawStrip(bottom - 20, STRIP_PLAIN, false);
        dc->SelectObject(&g_FontTahoma85Bold);
        dc->SetTextColor(WHITE);
        const int footLefts[4] = {245, 245, 245, 245};
        drawValues(totals, bottom - 20, footLefts, true);
    }

    // Totals panel.
    dc->SelectClipRgn(&m_ScreenRegion);
    DrawBitmap(dc, PANEL_RULE, 13, 484, 495, 2, 0, 0);
    DrawBitmap(dc, PANEL_BACKGROUND, BAND_X, 490, BAND_WIDTH, 49, 0, 0);
    drawStrip(496, headerStrip, true);
    DrawRule(dc, 515);
    DrawBitmap(dc, COST_ROW, ROW_X, 516, ROW_WIDTH, ROW_HEIGHT, 0, 0);
    // Grand totals add the category sums that RecomputeTotals has just rebuilt.
    CSlotValues grand{0, 0, 0, 0};
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        grand.budget += category.m_SumBudget;
        grand.costs += category.m_SumActualCost;
        grand.paid += category.m_SumAmountPaid;
        grand.difference += category.m_SumDifference;
    }
    dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetTextColor(BLACK);
    // Without the paid shift, and with TOTAL_LEFT, the panel's paid figure ends at its slot edge,
    // 473.
    drawValues(grand, 517, TOTAL_LEFT, false);
    CRect label(67, 517, 250, 533);
    dc->DrawText("Total", &label, DT_LEFT | DT_SINGLELINE);
    DrawRule(dc, 532);
    dc->SelectClipRgn(nullptr);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}

void frmBudget::DrawPayerTag(CDC* dc, const CRect& rect, const CString& text)
{
    if (!m_ShowPayers)
        return;
    CFont* old = dc->SelectObject(&g_FontTahoma85);
    const CSize size = dc->GetTextExtent(text);
    const int left = rect.left;
    const int top = rect.top;
    const int w = size.cx;
    const int h = size.cy;
    dc->FillSolidRect(left - 3, top, w + 5, h, TAG_FILL);
    CPen light(PS_SOLID, 1, TAG_LIGHT);
    CPen dark(PS_SOLID, 1, TAG_DARK);
    CPen shadow(PS_SOLID, 1, TAG_SHADOW);
    CPen* oldPen = dc->SelectObject(&light);
    dc->MoveTo(left - 3, top + h);
    dc->LineTo(left - 3, top);
    dc->LineTo(left + w + 2, top);
    dc->SelectObject(&dark);
    dc->LineTo(left + w + 2, top + h);
    dc->LineTo(left - 3, top + h);
    dc->SelectObject(&shadow);
    dc->MoveTo(left - 2, top + h + 1);
    dc->LineTo(left + w + 3, top + h + 1);
    dc->LineTo(left + w + 3, top);
    dc->SelectObject(oldPen);
    dc->SetTextColor(BLACK);
    CRect box(left, top, left + w + 1, top + h);
    dc->DrawText(text, &box, DT_LEFT | DT_SINGLELINE);
    dc->SelectObject(old);
}

// The point is the pointer's position as this event gives it. Rows count
// only inside the list area: rows scrolled out of it keep their stored
// places but cannot be hit there.
void frmBudget::HitTestRows(CPoint point)
{
    const int x = point.x;
    const int y = point.y;
    // Every move starts from no hit. A point over the visible scroll bar's track reports nothing,
    // and later matches overwrite earlier ones, so a cost row's hit replaces its category's.
    m_HitKind = BUDGET_HIT_NOTHING;
    if (m_ScrollBar.m_Visible &&
        PointInRect(x, y, m_ScrollBar.m_X, m_ScrollBar.m_Y, m_ScrollBar.m_Width, m_ScrollBar.m_TrackLength))
        return;
    const bool inList = PointInRect(x, y, m_ListRect.left, m_ListRect.top, m_ListRect.Width(), m_ListRect.Height());
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        const int top = category.m_PositionY;
        if (inList && PointInRect(x, y, BAND_X, top, BAND_WIDTH, category.m_BottomY - top)) {
            m_HitKind = BUDGET_HIT_CATEGORY;
            m_HitCategory = c;
            m_HitCategoryName = category.m_Name;
        }
        if (inList && PointInRect(x, y, 26, top + 4, 13, 13)) {
            if (category.m_CostCount > 0) {
                m_HitKind = BUDGET_HIT_EXPANDBOX;
                m_HitCategory = c;
                // The tip is set up and its timer restarted only when it is not already showing
                // for this category. Leaving the box hides the tip only if it belongs to this
                // category.
                if (!(m_TipCategory == c && m_ElementTip.m_Shown)) {
                    m_ElementTip.m_X = 36;
                    m_ElementTip.m_Y = top + 24;
                    m_ElementTip.m_Text = category.m_Expanded ? "Collapse" : "Expand";
                    m_TipCategory = c;
                    m_ElementTip.m_Shown = true;
                    m_ElementTip.RestartTimer();
                }
            }
        } else if (m_TipCategory == c) {
            m_ElementTip.m_Shown = false;
            Invalidate(FALSE);
            m_ElementTip.StopTimer();
            m_TipCategory = -1;
        }
        // Stored row places are tested only for open categories.
        if (category.m_CostCount == 0 || !category.m_Expanded)
            continue;
        for (int i = 0; i < category.m_CostCount; ++i) {
            const CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
            const int rowTop = cost.m_PositionY;
            // The balloon belongs to this row only when it is tagged COST with this category and
            // cost index. hideBalloon therefore never hides a balloon owned by another row.
            const bool balloonHere = m_BalloonTip.m_Tag == "COST" && m_BalloonTip.m_Index1 == c &&
                                     m_BalloonTip.m_Index2 == i;
            auto hideBalloon = [&] {
                if (!balloonHere)
                    return;
                m_BalloonTip.m_Shown = false;
                Invalidate(FALSE);
                m_BalloonTip.StopTimer();
            };
            // Row hits start at x 64, four pixels inside the drawn row.
            if (!(inList && PointInRect(x, y, 64, rowTop, ROW_WIDTH, cost.m_BottomY - rowTop))) {
                hideBalloon();
                continue;
            }
            // Over the notes area, the balloon is filled and started only when it is not already
            // showing for this row; the hit counts as the plain cost.
            if (!cost.m_MyNotes.IsEmpty() && PointInRect(x, y, 233, rowTop + 4, 17, 10)) {
                if (!(balloonHere && m_BalloonTip.m_Shown)) {
                    m_BalloonTip.m_X = 261;
                    m_BalloonTip.m_Y = rowTop + 4;
                    m_BalloonTip.m_Text = cost.m_MyNotes;
                    m_BalloonTip.m_Tag = "COST";
                    m_BalloonTip.m_Index1 = c;
                    m_BalloonTip.m_Index2 = i;
                    m_BalloonTip.StartTimer();
                }
                m_HitKind = BUDGET_HIT_COST;
            } else {
                hideBalloon();
                // Cells exclude their left edge and include their right. For example, x 309 hits
                // the budget cell and 310 the costs cell, while 365 to 423 in the full view falls
                // in no cell and counts as the plain cost.
                auto within = [x](const int* cell) { return cell[0] < x && x <= cell[1]; };
                if (m_ViewMode == BUDGET_VIEW_ALL)
                    m_HitKind = within(BUDGET_CELL)  ? BUDGET_HIT_BUDGETCELL
                                : within(COSTS_CELL) ? BUDGET_HIT_COSTCELL
                                : within(PAID_CELL)  ? BUDGET_HIT_PAIDCELL
                                                     : BUDGET_HIT_COST;
                else
                    m_HitKind = within(COSTS_ONLY_CELL) ? BUDGET_HIT_COSTCELL : BUDGET_HIT_COST;
            }
            // Every row hit records both the index and the cost's ID.
            m_HitCategory = c;
            m_HitCategoryName = category.m_Name;
            m_HitCostID = cost.m_ID;
            m_HitCost = i;
        }
    }
}
