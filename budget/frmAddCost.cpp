/*
 * A popup that takes a new budget item's name, amounts and payer, checks them, and inserts the row
 * into the category given by SetCategory. Each showing resets the amounts to "0" and the payer to
 * the main payer. OnAccept checks the texts in a fixed order and then lets TakePayerAndAmounts run
 * its own checks. It then calls CBudgetCosts::Add and closes with IDOK only when an id came back,
 * leaving that id in m_CostID.
 */
#include "budget/frmAddCost.h"

#include "framework/CNotice.h"
#include "data/DatabaseRoutines.h"
#include "textbox/CNumberEntry.h"

#include "budget/BudgetPopupRoutines.h"
#include "budget/CCostRow.h"
#include "budget/frmBudget.h"

frmAddCost::frmAddCost(CWnd* parent) : frmCostPopup(parent, "Name")
{
}

BOOL frmAddCost::OnInitDialog()
{
    m_PayerIsGuest = true;
    InitLayout("Add Cost", "ADD BUDGET ITEM");
    Box("Name")->m_Text.Empty();
    Payer()->m_Value = PAYER_MAIN;
    SetInitialFocus();
    return TRUE;
}

// Every showing starts afresh: amounts 0, the main payer chosen.
void frmAddCost::PositionWindow(BOOL show, UINT status)
{
    if (show) {
        ClearInputs();
        for (const char* key : {"Budget", "Cost", "AmountPaid"})
            Box(key)->m_Text = "0";
        BuildPayerList();
        Payer()->m_Text = "Main Payer";
        Payer()->m_Value = PAYER_MAIN;
        m_PayerIsGuest = true;
    } else {
        // On hiding, only the payer's text is reset, and the chosen payer value is kept.
        Payer()->m_Text = "Main Payer";
    }
    frmBase::PositionWindow(show, status);
}

void frmAddCost::OnAccept()
{
    // Amounts are checked and stored without the grouping they were typed with.
    const CString cost = CNumberEntry::Ungrouped(Box("Cost")->m_Text);
    const CString budget = CNumberEntry::Ungrouped(Box("Budget")->m_Text);
    const CString paid = CNumberEntry::Ungrouped(Box("AmountPaid")->m_Text);
    // The refusals are tried in order and only the first that applies is shown. For example, name
    // "Cake" with cost "12a" gets the numbers notice before an empty budget is looked at. The
    // emptiness of AmountPaid is tested on the raw text, not the ungrouped one.
    const char* refusal = Box("Name")->m_Text.IsEmpty() ? "Please enter a name for this cost, or click 'Cancel'"
                          : !IsAllDigits(cost)
                              ? "The fields Cost and Budget must contain only numbers, rounded to the nearest whole number."
                          : budget.IsEmpty() ? "Please enter the value you are budgeting for this item."
                          : cost.IsEmpty()
                              ? "Please enter the cost of this item. If you do not yet know the final cost, enter '0'"
                          : Box("AmountPaid")->m_Text.IsEmpty()
                              ? "Please enter the amount paid so far for this item. If you have not yet paid anything "
                                "toward this item, enter '0'"
                          : !IsAllDigits(budget) ? "The fields 'Cost' and 'Budget' must contain only numbers, rounded "
                                                   "to the nearest whole number."
                                                 : nullptr;
    if (refusal) {
        ShowNotice(this, refusal);
        return;
    }
    if (!TakePayerAndAmounts())
        return;
    const int id =
        CBudgetCosts::Add(m_Name, budget, cost, paid, m_CategoryName, CostPayer());
    // A negative id means the insert failed, so the popup stays open with its input for another
    // try.
    if (id < 0) {
        ShowNotice(this, frmBudget::SAVE_FAILED);
        return;
    }
    m_CostID = id;
    EndDialog(IDOK);
}
