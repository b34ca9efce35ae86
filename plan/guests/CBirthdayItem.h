#pragma once
// A guest's birthday as a check-list item "Birthday of First Last", due on
// the next birthday with reminders a week, two days and no days before.
// Writing finds the item by its whole name alone (case ignored), so a task
// of that name becomes the birthday item and guests of one name share it.
// Renaming and removing follow only an item the program made (IsBirthday
// 'Yes') under the guest's name, and leave it while another guest still
// goes by that name: a task the couple wrote is never touched.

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

    // The name the item of a guest so named goes by.
    static CString ItemName(const CString& firstName, const CString& lastName);
    // The name a stored guest's item goes by; empty when no such guest is
    // stored.
    static CString ItemNameOfGuest(CDbConnection& plan, int guestId);
    // Steps of a guest's change, each raising CDbError when a statement
    // fails. After the guest's row was written: its item, known by the name
    // the guest had before (ItemNameOfGuest), takes the guest's new name;
    // where an item of the new name is there already, the old one goes
    // instead, so no two items share a name.
    static void FollowRename(CDbConnection& plan, int guestId, const CString& oldItemName);
    // After guests' rows were deleted: the item of that name goes unless a
    // guest left goes by the name.
    static void RemoveUnclaimed(CDbConnection& plan, const CString& itemName);
};
