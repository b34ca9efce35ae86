#pragma once
// One task of the check list while the screen shows it: the row's values,
// the days left until it is due, the geometry of its row as last painted,
// and the tip of its timeline bar. Its selection and expansion are the
// screen's row states, by id.

#include "framework/CTooltip.h"
#include "platform/text/CString.h"

constexpr int NO_REMINDER = 9999;

class CCheckListItem {
public:
    CCheckListItem();

    void SetFields(int id, CString itemName, CString description, int dueYear, int dueMonth, int dueDay,
                   int daysLeft, int completedStatus, CString myNotes, int reminder2, int reminder3);

    int m_ID = 0;
    CString m_ItemName;
    CString m_MyNotes;
    CString m_Description;
    int m_BottomY = 0;           // row bottom in content pixels plus 78
    int m_DescriptionHeight = 0;
    // The name's and description's text heights as last measured, for
    // m_MeasuredWidth (-1 before the first measure); the texts of a loaded
    // task do not change, so only a new width measures again.
    int m_MeasuredWidth = -1;
    int m_NameTextHeight = 0;
    int m_DescriptionTextHeight = 0;
    int m_PositionY = 0;         // window y of the row top as last painted
    CTooltip m_DaysLeftTip;
    bool m_Completed = false;
    int m_DueYear = 0;
    int m_DueMonth = 0;
    int m_DueDay = 0;
    int m_DaysLeft = 0;          // 0 when due today or earlier
    int m_Reminder2 = NO_REMINDER;
    int m_Reminder3 = NO_REMINDER;
};
