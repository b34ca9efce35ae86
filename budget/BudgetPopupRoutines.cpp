/*
 * Helpers shared by the budget popups: look up a text box by key, refuse a typed amount that is
 * not a whole number or lies outside the typed range, show the save-failed notice when a write did
 * not go through, and pass Enter to the form's accept before the usual key handling.
 */
#include "budget/BudgetPopupRoutines.h"

#include "budget/frmBudget.h"
#include "framework/CNotice.h"
#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"
#include "textbox/CNumberEntry.h"

namespace budget {

const char* const VALUE_TOO_LARGE = "Please enter a value no larger than 2147483647.";

CTextBox* FindBox(frmBase& form, const CString& key)
{
    for (CTextBox& box : form.m_TextBoxes)
        if (box.m_Key == key)
            return &box;
    return nullptr;
}

bool RefuseAmount(frmBase& form, const CString& text)
{
    // A pasted 12,50 is refused, never read as 12 or joined into 1250;
    // 20,000 is twenty thousand where the desktop groups with commas.
    const CString refusal = CNumberEntry::WholeAmountRefusal(text);
    // An empty text skips the format refusal, and only the range test below applies to it.
    if (!text.IsEmpty() && !refusal.IsEmpty()) {
        ShowNotice(&form, refusal);
        return true;
    }
    const std::int64_t value = CNumberEntry::ReadWholeAmount(text);
    // The lower bound is one below the negative of the upper bound, which is the range of a
    // two's-complement int.
    if (value <= CMoney::MAX_TYPED && value >= -CMoney::MAX_TYPED - 1)
        return false;
    ShowNotice(&form, VALUE_TOO_LARGE);
    return true;
}

bool StoredOrSay(frmBase& form, bool stored)
{
    if (!stored)
        ShowNotice(&form, frmBudget::SAVE_FAILED);
    return stored;
}

bool AcceptOnEnter(frmBase& form, UINT key, UINT repeat, UINT flags)
{
    if (key == VK_RETURN)
        form.OnAccept();
    // Every key still reaches the base handler, Enter included after any accept, and the base
    // handler's result is returned.
    return form.frmBase::OnKeyDown(key, repeat, flags);
}

} // namespace budget
