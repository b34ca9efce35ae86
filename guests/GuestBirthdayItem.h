#pragma once
// A guest's birthday as a check-list item "Birthday of First Last", due on
// the next birthday with reminders a week, two days and no days before.
// The item is found by its name alone.

#include "platform/text/CString.h"

// 1..12 for a month of the birthday list (its "Novemeber" too) or its
// three-letter form; 0 for anything else.
int BirthdayMonthNumber(const CString& month);
// 1..31 for a day typed as a whole number in that range; 0 for anything else.
int BirthdayDayNumber(const CString& day);

// Creates the item or rewrites it (open again, reminders re-armed). Names
// are passed as typed. A day or month that names no date writes nothing.
// False only when the item's write failed, so a caller inside a transaction
// can undo the rest.
bool WriteBirthdayItem(const CString& firstName, const CString& lastName, const CString& day,
                       const CString& month);
