#pragma once
// A guest's birthday as a check-list item "Birthday of First Last", due on
// the next birthday with reminders a week, two days and no days before.
// The item is found by its name alone.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

// A birthday as numbers: day 1..31 and month 1..12, or 0 for a day or
// month that names no date (then no item is written).
struct CBirthdayDate {
    int m_Day = 0;
    int m_Month = 0;
    bool IsDate() const { return m_Day != 0 && m_Month != 0; }
};

class CBirthdayItem {
public:
    // Creates the item or rewrites it (open again, reminders re-armed), as a
    // step of the change that calls it; names are passed as typed. Nothing
    // is written for a birthday that is no date. Raises CDbError when the
    // item's write fails.
    static void Write(CDbConnection& plan, const CString& firstName, const CString& lastName,
                      const CBirthdayDate& birthday);
};
