#pragma once
// One message of the reminder window: a check-list item with a reminder due
// today, and whether its reminders have been marked as shown.

#include "platform/text/CString.h"

struct CReminderMessage {
    int m_DaysLeft = 0; // 0 when due today
    CString m_ItemName;
    CString m_Description;
    int m_ItemID = 0;
    bool m_Shown = false; // set when first painted and marked
};
