#pragma once
// The companion's mark that a task's reminder has been shown.

#include "platform/db/CDbConnection.h"

class CCheckListReminders {
public:
    // Sets the reminder's "shown" column (Reminder1Reminded, ...; a name
    // from the program) to 'Yes' on the companion's own connection. False
    // when the write failed; the reminder then comes back later.
    static bool MarkShown(CDbConnection& plan, const char* shownColumn, int itemId);
};
