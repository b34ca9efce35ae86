/*
 * Popup that sets the overall budget. OnInitDialog shows m_OverallBudget in a digits-only box.
 * OnAccept refuses an empty entry, an entry RefuseAmount rejects, or a number below m_SheetTotal,
 * then stores the ungrouped text through CBudgetSettings. Only after that store succeeds does it
 * update m_OverallBudget and close with IDOK.
 */
#include "budget/frmSetBudget.h"
#include "plan/budget/CBudgetSettings.h"

#include "budget/BudgetPopupRoutines.h"
#include "framework/CNotice.h"
#include "textbox/CNumberEntry.h"
#include "data/DatabaseRoutines.h"

frmSetBudget::frmSetBudget(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

BOOL frmSetBudget::OnInitDialog()
{
    InitFramedPopup("Set Budget", 386, 186, "SET BUDGET", 14, 20);
    if (!m_ElementsCreated) {
        AddTextBox("Budget", 24, 94, 334, 19);
        AddLabel("Please enter your intended budget.", 26, 74, 0);
        AddLabel("Note: This figure can be changed at any time.", 26, 114, 0);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
    CTextBox* box = budget::FindBox(*this, "Budget");
    // Unlike in frmEditValue, the box is refilled from m_OverallBudget on every initialisation,
    // outside the creation guard.
    box->m_Text = CString::Formatted("%i", m_OverallBudget);
    box->m_DigitsOnly = 1;
    box->m_WholeAmount = 1;
    SetInitialFocus();
    return TRUE;
}

// The budget is stored as typed, and the introduction counts as done; both
// writes are one change.
void frmSetBudget::OnAccept()
{
    const CString text = budget::FindBox(*this, "Budget")->m_Text;
    if (text.IsEmpty()) {
        ShowNotice(this, "Please enter a budget, or click 'Cancel'. Enter zero (0) if you have yet to settle on a "
                         "figure.");
        return;
    }
    if (budget::RefuseAmount(*this, text))
        return;
    const std::int64_t value = CNumberEntry::ReadWholeAmount(text);
    // With m_SheetTotal at 5000, typing 4999 is refused with that total in the notice, while 5000
    // is accepted.
    if (value < m_SheetTotal) {
        ShowNotice(this, CString::Formatted("The items in your budget sheet currently total %i. Your budget cannot be "
                                            "set beneath this amount. If you wish to lower your budget, first remove "
                                            "some items from your budget sheet.",
                                            m_SheetTotal));
        return;
    }
    if (!budget::StoredOrSay(*this, CBudgetSettings::SetOverallBudget(CNumberEntry::Ungrouped(text))))
        return;
    // The member takes the number read, not the text, and only after the store succeeded.
    m_OverallBudget = static_cast<int>(value);
    Invalidate(FALSE);
    EndDialog(IDOK);
}
