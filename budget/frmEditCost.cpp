/*
 * Edits one budget item. The opener fills the inherited members, and OnInitDialog copies them into
 * the boxes and picks the payer mode from the payer ID. OnAccept runs its own field tests, then
 * TakePayerAndAmounts, then writes the result with CBudgetCosts::Edit for m_CostID. It closes with
 * IDOK only once the store succeeds.
 */
#include "budget/frmEditCost.h"

#include "framework/CNotice.h"
#include "data/DatabaseRoutines.h"
#include "textbox/CNumberEntry.h"

#include "budget/BudgetPopupRoutines.h"
#include "budget/CCostRow.h"

frmEditCost::frmEditCost(CWnd* parent) : frmCostPopup(parent, "EditCost")
{
}

BOOL frmEditCost::OnInitDialog()
{
    InitLayout("Edit Cost", "EDIT BUDGET ITEM");
    Box("EditCost")->m_Text = m_Name;
    Box("Cost")->m_Text = CString::Formatted("%i", m_ActualCost);
    Box("AmountPaid")->m_Text = CString::Formatted("%i", m_AmountPaid);
    Box("Budget")->m_Text = CString::Formatted("%i", m_Budget);
    Payer()->m_Value = m_PayerID;
    // PAYER_TYPED marks a typed name: the drop-down is cleared and the typed box filled; any other
    // ID fills the drop-down text instead.
    if (m_PayerID == PAYER_TYPED) {
        Payer()->m_Text.Empty();
        Box("PayerName")->m_Text = m_PayerName;
        m_PayerIsGuest = false;
    } else {
        Payer()->m_Text = m_PayerName;
        Box("PayerName")->m_Text.Empty();
        m_PayerIsGuest = true;
    }
    SetInitialFocus();
    return TRUE;
}

void frmEditCost::PositionWindow(BOOL show, UINT status)
{
    // The payer list is rebuilt each time the window is shown, so it reflects the guests at that
    // moment.
    if (show)
        BuildPayerList();
    frmBase::PositionWindow(show, status);
}

void frmEditCost::OnAccept()
{
    // Amounts are checked and stored without the grouping they were typed with.
    const CString cost = CNumberEntry::Ungrouped(Box("Cost")->m_Text);
    // The tests run in this order, and only the first failing one's message is shown; the cost is
    // tested in its ungrouped form.
    const char* refusal =
        Box("EditCost")->m_Text.IsEmpty() ? "Please enter a name for this cost, or click 'Cancel'"
        : Box("Budget")->m_Text.IsEmpty() ? "Please enter the value you are budgeting for this item."
        : !IsAllDigits(cost)
            ? "The fields 'Cost' and 'Budget' must contain only numbers, rounded to the nearest whole number."
        : cost.IsEmpty() ? "Please enter the cost of this item. If you do not yet know the final cost, enter '0'"
        : Box("AmountPaid")->m_Text.IsEmpty()
            ? "Please enter the amount paid so far for this item. If you have not yet paid anything toward this item, "
              "enter '0'"
            : nullptr;
    if (refusal) {
        ShowNotice(this, refusal);
        return;
    }
    // The ungrouped texts go to Edit as typed, while TakePayerAndAmounts fills the int members
    // from the same boxes.
    const CString budgetText = CNumberEntry::Ungrouped(Box("Budget")->m_Text);
    const CString paidText = CNumberEntry::Ungrouped(Box("AmountPaid")->m_Text);
    if (!TakePayerAndAmounts())
        return;
    if (!budget::StoredOrSay(*this, CBudgetCosts::Edit(m_CostID, m_Name, budgetText, cost, paidText, CostPayer())))
        return;
    EndDialog(IDOK);
}
