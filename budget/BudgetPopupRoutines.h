#pragma once
// What the budget's popups share: finding a box by key, the range of a
// typed amount, and writes that either are stored or say they could not be.

#include "framework/frmBase.h"

#include <vector>

namespace budget {

extern const char* const VALUE_TOO_LARGE;

// The text box with the key; null when the form has none.
CTextBox* FindBox(frmBase& form, const CString& key);
// A typed amount that is not a whole number (grouped in threes as the
// desktop groups, or not at all), or lies above 2147483647 (or below
// -2147483648), is refused with a notice; true when it was.
bool RefuseAmount(frmBase& form, const CString& text);
// The outcome of a change of the plan: when it failed (and was rolled back
// whole) the popup says the change could not be saved. Returns stored.
bool StoredOrSay(frmBase& form, bool stored);
// Enter accepts in the popups that take it; the key then goes on to the
// form base as every key does.
bool AcceptOnEnter(frmBase& form, UINT key, UINT repeat, UINT flags);

} // namespace budget
