/*
 * One popup class serves three edits of a single cost amount; each subclass only passes its window
 * text, heading, label, column name and right band. OnInitDialog builds a framed popup with one
 * digits-only box showing m_Value. OnAccept refuses an empty or rejected entry and writes the read
 * number to the column for m_CostID through CBudgetCosts::SetValue. Only on success does it update
 * m_Value and close with IDOK.
 */
#include "budget/frmEditValue.h"
#include "plan/budget/CBudgetCosts.h"

#include "budget/BudgetPopupRoutines.h"
#include "framework/CNotice.h"
#include "textbox/CNumberEntry.h"

frmEditValue::frmEditValue(CWnd* parent, const CTexts& texts) : frmBase(parent), m_Texts(texts)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

frmEditBudgetValue::frmEditBudgetValue(CWnd* parent)
    : frmEditValue(parent, {"Edit Budget Value", "EDIT BUDGET VALUE", "Enter a new budget value:", "Budget", 0})
{
}

frmEditCostValue::frmEditCostValue(CWnd* parent)
    : frmEditValue(parent, {"Edit Cost Value", "EDIT COST VALUE", "Enter a new value for this cost:", "ActualCost", 14})
{
}

frmEditPaidValue::frmEditPaidValue(CWnd* parent)
    : frmEditValue(parent, {"Edit Paid Value", "EDIT PAID VALUE", "Enter the amount paid:", "AmountPaid", 0})
{
}

BOOL frmEditValue::OnInitDialog()
{
    InitFramedPopup(m_Texts.m_WindowText, 272, 170, m_Texts.m_Heading, 14, m_Texts.m_RightBand);
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
    if (!m_ElementsCreated) {
        AddTextBox("Value", 27, 97, 216, 19);
        AddLabel(m_Texts.m_Label, 30, 77, 0);
        CTextBox* box = budget::FindBox(*this, "Value");
        // The box text is written only when the elements are first created, so m_Value must be set
        // before the dialog opens.
        box->m_Text = CString::Formatted("%i", m_Value);
        box->m_DigitsOnly = 1;
        box->m_WholeAmount = 1;
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    SetInitialFocus();
    return TRUE;
}

bool frmEditValue::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return budget::AcceptOnEnter(*this, key, repeat, flags);
}

// The number read from the box is what is stored (007 is 7), so the text
// column holds the number's own form.
void frmEditValue::OnAccept()
{
    const CString text = budget::FindBox(*this, "Value")->m_Text;
    if (text.IsEmpty()) {
        ShowNotice(this, "Please enter a value.");
        return;
    }
    // The read into an int below happens only after RefuseAmount has passed the text.
    if (budget::RefuseAmount(*this, text))
        return;
    const int value = static_cast<int>(CNumberEntry::ReadWholeAmount(text));
    if (!budget::StoredOrSay(*this, CBudgetCosts::SetValue(m_CostID, m_Texts.m_Column, value)))
        return;
    // m_Value changes only after a successful store, so a cancel or a failed store leaves the
    // caller's value as it was.
    m_Value = value;
    EndDialog(IDOK);
}
