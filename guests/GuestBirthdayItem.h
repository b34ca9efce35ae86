#pragma once
// A guest's birthday as the popups take it: day and month texts, turned
// into the date the plan's birthday item is written for (CGuestAdding and
// CGuestEditing write it with the guest).

#include "plan/guests/CBirthdayItem.h"

#include "platform/text/CString.h"

// 1..12 for a month of the birthday list (its "Novemeber" too) or its
// three-letter form; 0 for anything else.
int BirthdayMonthNumber(const CString& month);
// 1..31 for a day typed as a whole number in that range; 0 for anything else.
int BirthdayDayNumber(const CString& day);
// The date of a typed day and month; no date when either is empty or names
// none.
CBirthdayDate BirthdayDateOf(const CString& day, const CString& month);

