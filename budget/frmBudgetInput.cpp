// The budget screen's pointer and key handling, the selection and the
// scrolling that keeps it in view.

#include "budget/frmBudget.h"

#include "framework/CListKeys.h"
#include "framework/CTypeAhead.h"

namespace {

// Margins kept when a row is scrolled into view.
constexpr int GAP_ABOVE = 5;
constexpr int CATEGORY_GAP_BELOW = 4;
constexpr int COST_GAP_BELOW = 6;

// True for a cost name and for each of its three value cells, the same four kinds that MarkHitCost
// can mark.
bool IsCostKind(int kind)
{
    return kind == BUDGET_HIT_COST || kind == BUDGET_HIT_BUDGETCELL || kind == BUDGET_HIT_COSTCELL ||
           kind == BUDGET_HIT_PAIDCELL;
}

} // namespace

// The previous hit kind and cost id are kept so a repaint is requested only when the hovered
// target changes.
void frmBudget::OnMouseMove(UINT flags, CPoint point)
{
    const int oldKind = m_HitKind;
    const int oldCostID = m_HitCostID;
    HitTestRows(point);

    // The hovered header is found by name and stays -1 when the pointer is not on a category
    // header; if two names were equal, the later index would win.
    int hovered = -1;
    if (m_HitKind == BUDGET_HIT_CATEGORY)
        for (int c = 0; c < m_CategoryCount; ++c)
            if (m_Categories[static_cast<size_t>(c)].m_Name == m_HitCategoryName)
                hovered = c;
    bool categoryChanged = false;
    // Only flags that actually change set categoryChanged, so moving within one header requests no
    // extra repaint.
    for (int c = 0; c < m_CategoryCount; ++c) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        const bool wanted = c == hovered;
        if (category.m_Hover != wanted) {
            category.m_Hover = wanted;
            categoryChanged = true;
        }
    }

    // On a cost, moving from its budget cell to its cost cell changes the kind though not the id,
    // so the hover still moves and the form repaints.
    if (IsCostKind(m_HitKind)) {
        if (m_HitCostID != oldCostID || m_HitKind != oldKind) {
            ClearHover();
            MarkHitCost();
            Invalidate(FALSE);
        }
    } else if (oldKind == BUDGET_HIT_CATEGORY || oldKind == BUDGET_HIT_COST) {
        // Leaving a cost row marks its category until the pointer leaves it.
        ClearHover();
        if (m_HitCategory >= 0 && m_HitCategory < m_CategoryCount)
            m_Categories[static_cast<size_t>(m_HitCategory)].m_Hover = true;
        Invalidate(FALSE);
    }

    frmBase::OnMouseMove(flags, point);
    // Any scroll-thumb change seen after the base class handled the move also needs a repaint.
    if (FollowChangedThumb())
        Invalidate(FALSE);
    if (categoryChanged)
        Invalidate(FALSE);
}

// Stale or out-of-range indexes leave every flag untouched. Callers clear all hover first, so only
// one row or cell is marked.
void frmBudget::MarkHitCost()
{
    if (m_HitCategory < 0 || m_HitCategory >= m_CategoryCount)
        return;
    CCostCategoryRow& category = m_Categories[static_cast<size_t>(m_HitCategory)];
    if (m_HitCost < 0 || m_HitCost >= category.m_CostCount)
        return;
    CCostRow& cost = category.m_Costs[static_cast<size_t>(m_HitCost)];
    switch (m_HitKind) {
    case BUDGET_HIT_COST: cost.m_Hover = true; break;
    case BUDGET_HIT_BUDGETCELL: cost.m_HoverBudget = true; break;
    case BUDGET_HIT_COSTCELL: cost.m_HoverActualCost = true; break;
    case BUDGET_HIT_PAIDCELL: cost.m_HoverAmountPaid = true; break;
    default: break;
    }
}

// The first selected category and whether any cost is selected are found up front, because the key
// handling below branches on both.
bool frmBudget::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    int selectedCategory = -1;
    bool costSelected = false;
    for (int c = 0; c < m_CategoryCount && selectedCategory < 0; ++c)
        if (m_Categories[static_cast<size_t>(c)].m_Selected)
            selectedCategory = c;
    for (int c = 0; c < m_CategoryCount && !costSelected; ++c)
        for (const CCostRow& cost : m_Categories[static_cast<size_t>(c)].m_Costs)
            costSelected = costSelected || cost.m_Selected;
    auto enabled = [this](const char* button) { return m_ToolButtons.IsEnabled(button); };

    // Enter or Right on a category opens it and keeps it selected.
    if ((key == VK_RETURN || key == VK_RIGHT) && selectedCategory >= 0) {
        ExpandAndSelectCategory(selectedCategory);
        return true;
    }
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNext(); };
    actions.m_Previous = [this] { SelectPrevious(); };
    // The budget's Delete key, too, works only while its button does.
    actions.m_Delete = [this, enabled] {
        if (enabled("Delete"))
            DeleteSelected();
    };
    actions.m_Edit = [this] { EditSelected(); };
    // Shared list keys come next, with the state of the Ctrl key passed along; keys that
    // CListKeys::Run does not use fall through.
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    if ((key == VK_RETURN || key == VK_SPACE) && costSelected) {
        EditSelected();
        return true;
    }
    // The type-ahead search starts after the selected category and does not wrap. For example,
    // with "Flowers" (index 0) selected and "Food" at index 1, typing "F" selects Food; with
    // nothing selected the search starts at index 0.
    if (m_TypeAhead.Type(*this, GetTypedText(), false)) {
        for (int c = selectedCategory + 1; c < m_CategoryCount; ++c)
            if (m_TypeAhead.IsStartOf(m_Categories[static_cast<size_t>(c)].m_Name)) {
                SelectCategory(c);
                break;
            }
    }
    // The base class sees every key not handled above, and the method always reports the key as
    // used.
    frmBase::OnKeyDown(key, repeat, flags);
    return true;
}

// The type-ahead gets every timer id and decides whether the id is its own; the base class still
// receives the tick.
void frmBudget::OnTimer(UINT_PTR id)
{
    m_TypeAhead.Expire(*this, id);
    frmBase::OnTimer(id);
}

// The count is zeroed along with the rows so loops bounded by m_CategoryCount find nothing after
// destruction.
void frmBudget::OnDestroy()
{
    for (CCostCategoryRow& category : m_Categories)
        category.m_Costs.clear();
    m_Categories.clear();
    m_CategoryCount = 0;
    frmBase::OnDestroy();
}

// A right button press does nothing on this screen, and the base class is not called.
void frmBudget::OnRButtonDown(UINT, CPoint)
{
}

// --- selection

void frmBudget::SelectCategory(int category)
{
    // Enables the four category commands but leaves the move and note buttons as they were.
    ClearSelection();
    m_Categories[static_cast<size_t>(category)].m_Selected = true;
    ScrollCategoryIntoView(category);
    LayoutRows();
    m_ToolButtons.SetButtonDisabled("AddCategory", false);
    m_ToolButtons.SetButtonDisabled("AddCost", false);
    m_ToolButtons.SetButtonDisabled("Edit", false);
    m_ToolButtons.SetButtonDisabled("Delete", false);
    Invalidate(FALSE);
}

void frmBudget::SelectCost(int category, int cost)
{
    ClearSelection();
    m_Categories[static_cast<size_t>(category)].m_Costs[static_cast<size_t>(cost)].m_Selected = true;
    // ScrollCostIntoView opens the category first when it is closed, so the chosen cost is
    // visible.
    ScrollCostIntoView(category, cost);
    LayoutRows();
    m_ToolButtons.SetButtonDisabled("AddCategory", false);
    m_ToolButtons.SetButtonDisabled("AddCost", true);
    m_ToolButtons.SetButtonDisabled("Edit", false);
    m_ToolButtons.SetButtonDisabled("Delete", false);
    Invalidate(FALSE);
}

// Opening the category before SelectCategory means its LayoutRows call already places the
// category's costs.
void frmBudget::ExpandAndSelectCategory(int category)
{
    m_Categories[static_cast<size_t>(category)].m_Expanded = true;
    SelectCategory(category);
}

// Moves in display order. If category 0 is selected, open and has two costs, the next row is cost
// (0,0); from cost (0,1) it is category 1. On the last category or its last cost, the selection
// stays put.
void frmBudget::SelectNext()
{
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        const bool last = c == m_CategoryCount - 1;
        if (category.m_Selected) {
            if (category.m_Expanded && category.m_CostCount > 0)
                SelectCost(c, 0);
            else if (!last)
                SelectCategory(c + 1);
            return;
        }
        for (int i = 0; i < category.m_CostCount; ++i)
            if (category.m_Costs[static_cast<size_t>(i)].m_Selected) {
                if (i < category.m_CostCount - 1)
                    SelectCost(c, i + 1);
                else if (!last)
                    SelectCategory(c + 1);
                return;
            }
    }
}

// From category c it goes to the last cost of c-1 when that category is open and not empty,
// otherwise to c-1 itself; from a category's first cost it goes to that category. The first
// category stays selected.
void frmBudget::SelectPrevious()
{
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        if (category.m_Selected) {
            if (c == 0)
                return;
            const CCostCategoryRow& before = m_Categories[static_cast<size_t>(c - 1)];
            if (before.m_Expanded && before.m_CostCount > 0)
                SelectCost(c - 1, before.m_CostCount - 1);
            else
                SelectCategory(c - 1);
            return;
        }
        for (int i = 0; i < category.m_CostCount; ++i)
            if (category.m_Costs[static_cast<size_t>(i)].m_Selected) {
                if (i == 0)
                    SelectCategory(c);
                else
                    SelectCost(c, i - 1);
                return;
            }
    }
}

// Only the first m_CostCount costs of each category are cleared, while ClearHover walks every
// stored cost.
void frmBudget::ClearSelection()
{
    for (int c = 0; c < m_CategoryCount; ++c) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        category.m_Selected = false;
        for (int i = 0; i < category.m_CostCount; ++i)
            category.m_Costs[static_cast<size_t>(i)].m_Selected = false;
    }
}

void frmBudget::ClearHover()
{
    for (CCostCategoryRow& category : m_Categories) {
        category.m_Hover = false;
        for (CCostRow& cost : category.m_Costs)
            cost.m_Hover = cost.m_HoverBudget = cost.m_HoverActualCost = cost.m_HoverAmountPaid = false;
    }
}

// A repaint is requested only when some flag actually changed; DeselectCosts below follows the
// same rule.
void frmBudget::DeselectCategories()
{
    for (int c = 0; c < m_CategoryCount; ++c)
        if (m_Categories[static_cast<size_t>(c)].m_Selected) {
            m_Categories[static_cast<size_t>(c)].m_Selected = false;
            Invalidate(FALSE);
        }
}

void frmBudget::DeselectCosts()
{
    for (int c = 0; c < m_CategoryCount; ++c)
        for (CCostRow& cost : m_Categories[static_cast<size_t>(c)].m_Costs)
            if (cost.m_Selected) {
                cost.m_Selected = false;
                Invalidate(FALSE);
            }
}

// ScrollToShow gets the row's top and bottom, the list's bounds and the two margins; the scroll
// range is shown again only when it reports a change.
void frmBudget::ScrollCategoryIntoView(int category)
{
    const CCostCategoryRow& row = m_Categories[static_cast<size_t>(category)];
    if (ScrollToShow(row.m_PositionY, row.m_BottomY, m_ListRect.top, m_ListRect.bottom, GAP_ABOVE,
                     CATEGORY_GAP_BELOW))
        ShowScrollRange();
}

void frmBudget::ScrollCostIntoView(int category, int cost)
{
    CCostCategoryRow& row = m_Categories[static_cast<size_t>(category)];
    // A closed category is opened and laid out first, so the cost has real positions to scroll to.
    if (!row.m_Expanded) {
        row.m_Expanded = true;
        LayoutRows();
    }
    const CCostRow& costRow = row.m_Costs[static_cast<size_t>(cost)];
    if (ScrollToShow(costRow.m_PositionY, costRow.m_BottomY, m_ListRect.top, m_ListRect.bottom, GAP_ABOVE,
                     COST_GAP_BELOW))
        ShowScrollRange();
    Invalidate(FALSE);
}
