// Changes to the sheet's rows once it is loaded: what the add and edit
// popups wrote, moving and renumbering categories, deleting rows.

#include "budget/frmBudget.h"

#include "budget/frmBudgetCategoryPopups.h"
#include "budget/frmEditCost.h"
#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"
#include "plan/budget/CBudgetCategories.h"
#include "plan/budget/CBudgetCosts.h"
#include "framework/frmConfirm.h"

#include <algorithm>
#include <climits>

namespace {

// Cuts a money value to a whole number through CMoney::Truncate, then clamps it into int range so
// it fits the edit popup's int fields; a value beyond 2147483647 is shown as 2147483647 instead of
// wrapping.
int Whole(double value)
{
    return static_cast<int>(std::clamp<std::int64_t>(CMoney::Truncate(value), INT_MIN, INT_MAX));
}

} // namespace

void frmBudget::OnCategoryAdded(const CString& name)
{
    CCostCategoryRow row;
    row.m_Name = name;
    row.m_Expanded = false;
    // Takes the next order value, but NumberCategories below rewrites every row's m_OrderOf to its
    // index, so the new row ends with m_CategoryCount - 1.
    row.m_OrderOf = m_HighestOrderOf;
    ClearSelection();
    // The old selection is cleared first, so the new row is the one selected.
    row.m_Selected = true;
    m_Categories.push_back(std::move(row));
    ++m_CategoryCount;
    ++m_HighestOrderOf;
    UpdateListArea();
    LayoutRows();
    // After the increment, m_CategoryCount - 1 is the appended row's index: three categories
    // become four, and row 3 is scrolled to.
    ScrollCategoryIntoView(m_CategoryCount - 1);
    m_ToolButtons.SetButtonsDisabled({"AddCategory", "AddCost", "Edit", "Delete"}, false);
    // Renumber runs first and its result goes to NumberCategories; when AfterChange reports false,
    // the move buttons are left as they were and nothing is repainted here.
    if (!NumberCategories(CBudgetCategories::Renumber()))
        return;
    // The new row is last, so it can only move up.
    m_ToolButtons.SetButtonDisabled("MoveDown", true);
    m_ToolButtons.SetButtonDisabled("MoveUp", false);
    Invalidate(FALSE);
}

void frmBudget::OnCostAdded(int category, const CString& name, const CString& payerName, int payerId, int budget,
                            int actualCost, int amountPaid, int costId)
{
    // category is used as an index unchecked, so callers pass an existing category's position.
    CCostCategoryRow& row = m_Categories[static_cast<size_t>(category)];
    CCostRow cost;
    cost.m_ID = costId;
    cost.m_Name = name;
    cost.m_PayerID = payerId;
    cost.m_PayerName = payerName;
    cost.m_ActualCost = actualCost;
    cost.m_AmountPaid = amountPaid;
    cost.m_Budget = budget;
    row.m_Costs.push_back(std::move(cost));
    // m_CostCount is kept in step with m_Costs by hand; FindSelection and the scroll below go by
    // it.
    ++row.m_CostCount;
    LayoutRows();
    ScrollCostIntoView(category, row.m_CostCount - 1);
    m_ToolButtons.SetButtonsDisabled({"AddCategory", "AddCost", "Edit", "Delete"}, false);
    Invalidate(FALSE);
    StoreOverallBudget();
}

void frmBudget::OnCategoryEdited(const CString& oldName, const CString& newName)
{
    // Rows are matched by name, not index, so each category named oldName is renamed and scrolled
    // to in turn.
    for (int c = 0; c < m_CategoryCount; ++c)
        if (m_Categories[static_cast<size_t>(c)].m_Name == oldName) {
            m_Categories[static_cast<size_t>(c)].m_Name = newName;
            ScrollCategoryIntoView(c);
        }
    m_ToolButtons.SetButtonsDisabled({"AddCategory", "AddCost", "Edit", "Delete"}, false);
    Invalidate(FALSE);
}

void frmBudget::OnCostEdited(const CString& categoryName, int costId, const CString& name, const CString& payerName,
                             int payerId, int actualCost, int amountPaid, int budget)
{
    // The cost is found by category name and cost ID together; each match is overwritten.
    for (int c = 0; c < m_CategoryCount; ++c) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        if (category.m_Name != categoryName)
            continue;
        for (CCostRow& cost : category.m_Costs)
            if (cost.m_ID == costId) {
                cost.m_Name = name;
                cost.m_ActualCost = actualCost;
                cost.m_AmountPaid = amountPaid;
                cost.m_Budget = budget;
                cost.m_PayerName = payerName;
                cost.m_PayerID = payerId;
            }
    }
    // Unlike after an add, AddCost stays disabled here while AddCategory, Edit and Delete are
    // enabled.
    m_ToolButtons.SetButtonsDisabled({"AddCategory", "Edit", "Delete"}, false);
    m_ToolButtons.SetButtonDisabled("AddCost", true);
    Invalidate(FALSE);
}

// Scans in display order, and a selected category wins over its own costs. The first hit sets
// m_SelectionKind to 1 (category) or 2 (cost) plus its indices. With nothing selected, no field is
// written, so callers reset m_SelectionKind to 0 first.
void frmBudget::FindSelection()
{
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        if (category.m_Selected) {
            m_SelectionKind = 1;
            m_SelectedCategoryIndex = c;
            return;
        }
        for (int i = 0; i < category.m_CostCount; ++i)
            if (category.m_Costs[static_cast<size_t>(i)].m_Selected) {
                m_SelectionKind = 2;
                m_SelectedCategoryIndex = c;
                m_SelectedCostIndex = i;
                return;
            }
    }
}

void frmBudget::EditSelected()
{
    // FindSelection leaves the kind untouched when nothing is selected, so 0 here means no
    // selection.
    m_SelectionKind = 0;
    FindSelection();
    if (m_SelectionKind == 1) {
        // The old name is copied before the popup can change it, because OnCategoryEdited finds
        // the row by that name.
        const CString oldName = m_Categories[static_cast<size_t>(m_SelectedCategoryIndex)].m_Name;
        frmEditBudgetCategory popup(this);
        popup.m_CategoryName = oldName;
        if (popup.DoModal() == IDOK)
            OnCategoryEdited(oldName, popup.m_CategoryName);
    } else if (m_SelectionKind == 2) {
        const CString categoryName = m_Categories[static_cast<size_t>(m_SelectedCategoryIndex)].m_Name;
        const CCostRow& cost =
            m_Categories[static_cast<size_t>(m_SelectedCategoryIndex)].m_Costs[static_cast<size_t>(m_SelectedCostIndex)];
        frmEditCost popup(this);
        popup.m_CostID = cost.m_ID;
        popup.m_Name = cost.m_Name;
        popup.m_PayerName = cost.m_PayerName;
        popup.m_PayerID = cost.m_PayerID;
        // The popup's amounts are ints, so each stored amount goes through Whole.
        popup.m_ActualCost = Whole(cost.m_ActualCost);
        popup.m_AmountPaid = Whole(cost.m_AmountPaid);
        popup.m_Budget = Whole(cost.m_Budget);
        if (popup.DoModal() == IDOK)
            OnCostEdited(categoryName, popup.m_CostID, popup.m_Name, popup.m_PayerName, popup.m_PayerID,
                         popup.m_ActualCost, popup.m_AmountPaid, popup.m_Budget);
        // Runs after the cost popup closes, whether or not it was accepted.
        StoreOverallBudget();
    }
}

// A moved category comes back expanded, with its costs as stored.
void frmBudget::MoveCategoryUp(int category)
{
    if (category <= 0 || category >= m_CategoryCount)
        return;
    // Name and order are copied before the erase destroys the row, because LoadCosts rebuilds the
    // row from them.
    const CString name = m_Categories[static_cast<size_t>(category)].m_Name;
    const int orderOf = m_Categories[static_cast<size_t>(category)].m_OrderOf;
    m_Categories.erase(m_Categories.begin() + category);
    // A blank row is inserted one place up, where the erase left the neighbour. Moving row 2 of 4
    // lands it at index 1, so MoveUp stays enabled because 1 is not 0.
    m_Categories.insert(m_Categories.begin() + category - 1, CCostCategoryRow());
    LoadCosts(m_Categories[static_cast<size_t>(category - 1)], name, orderOf);
    ClearSelection();
    m_Categories[static_cast<size_t>(category - 1)].m_Selected = true;
    m_ToolButtons.SetButtonDisabled("MoveUp", category - 1 == 0);
    m_ToolButtons.SetButtonDisabled("MoveDown", false);
    // The rows and buttons are already changed here; a false result only skips the layout and the
    // repaint.
    if (!NumberCategories(CBudgetCategories::Move(name, -1)))
        return;
    LayoutRows();
    Invalidate(FALSE);
}

void frmBudget::MoveCategoryDown(int category)
{
    if (category < 0 || category >= m_CategoryCount - 1)
        return;
    const CString name = m_Categories[static_cast<size_t>(category)].m_Name;
    const int orderOf = m_Categories[static_cast<size_t>(category)].m_OrderOf;
    // After the erase the vector is one shorter, so inserting at category + 1 puts the row after
    // the neighbour that slid into its place: with rows [0,1,2,3], moving 1 gives [0,2,1,3].
    m_Categories.erase(m_Categories.begin() + category);
    m_Categories.insert(m_Categories.begin() + category + 1, CCostCategoryRow());
    LoadCosts(m_Categories[static_cast<size_t>(category + 1)], name, orderOf);
    ClearSelection();
    m_Categories[static_cast<size_t>(category + 1)].m_Selected = true;
    // MoveDown is disabled once the row reaches the last index; moving row 2 of 4 lands at 3.
    m_ToolButtons.SetButtonDisabled("MoveDown", category + 1 == m_CategoryCount - 1);
    m_ToolButtons.SetButtonDisabled("MoveUp", false);
    if (!NumberCategories(CBudgetCategories::Move(name, +1)))
        return;
    LayoutRows();
    Invalidate(FALSE);
}

// Every row's m_OrderOf becomes its index before AfterChange sees the store result, so the order
// in memory is rewritten even when the store failed.
bool frmBudget::NumberCategories(bool stored)
{
    for (int c = 0; c < m_CategoryCount; ++c)
        m_Categories[static_cast<size_t>(c)].m_OrderOf = c;
    return AfterChange(stored);
}

void frmBudget::DeleteSelected()
{
    m_SelectionKind = 0;
    FindSelection();
    // With no selection there is nothing to confirm or delete.
    if (m_SelectionKind == 0)
        return;
    const CCostCategoryRow& category = m_Categories[static_cast<size_t>(m_SelectedCategoryIndex)];
    frmConfirm question(this);
    if (m_SelectionKind == 1)
        question.m_Message = "Do you wish to remove the category '" + category.m_Name +
                             "' from your budget?\r\n\r\nWARNING: All costs within this category will also be "
                             "removed.";
    else
        question.m_Message = "Do you wish to remove the cost '" +
                             category.m_Costs[static_cast<size_t>(m_SelectedCostIndex)].m_Name +
                             "' from your cost list?";
    // The delete runs only when the confirmation ends with IDOK; DeleteCategory or DeleteCost then
    // gets the indices FindSelection found.
    if (question.DoModal() != IDOK)
        return;
    if (m_SelectionKind == 1)
        DeleteCategory(m_SelectedCategoryIndex);
    else
        DeleteCost(m_SelectedCategoryIndex, m_SelectedCostIndex);
}

// The category goes with its costs, the rest take their new places and
// the overall budget its new sum, all in one change.
void frmBudget::DeleteCategory(int index)
{
    // The name is copied before the erase, because Remove needs it afterwards.
    const CString name = m_Categories[static_cast<size_t>(index)].m_Name;
    m_Categories.erase(m_Categories.begin() + index);
    --m_CategoryCount;
    for (int c = 0; c < m_CategoryCount; ++c)
        m_Categories[static_cast<size_t>(c)].m_OrderOf = c;
    // The sum is taken only after the erase, once the row is gone, and is handed to Remove with
    // the name.
    m_OverallBudget = SumOfBudgets();
    if (!AfterChange(CBudgetCategories::Remove(name, m_OverallBudget)))
        return;
    UpdateListArea();
    // Only AddCategory is left enabled; the buttons that act on a selection are disabled.
    m_ToolButtons.SetButtonsDisabled({"Edit", "Delete", "AddCost", "MoveDown", "MoveUp"}, true);
    m_ToolButtons.SetButtonDisabled("AddCategory", false);
    Invalidate(FALSE);
}

void frmBudget::DeleteCost(int category, int cost)
{
    CCostCategoryRow& row = m_Categories[static_cast<size_t>(category)];
    // The ID is read before the erase, because Remove needs it afterwards.
    const int id = row.m_Costs[static_cast<size_t>(cost)].m_ID;
    row.m_Costs.erase(row.m_Costs.begin() + cost);
    --row.m_CostCount;
    m_OverallBudget = SumOfBudgets();
    // When AfterChange reports false, the rows are not laid out again and nothing is repainted.
    if (!AfterChange(CBudgetCosts::Remove(id, m_OverallBudget)))
        return;
    LayoutRows();
    Invalidate(FALSE);
}
