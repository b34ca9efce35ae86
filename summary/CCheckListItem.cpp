/*
 * Fills one check list row from loaded values, building its days-left tip text from the same
 * number it stores.
 */
#include "summary/CCheckListItem.h"

#include <utility>

CCheckListItem::CCheckListItem() = default;

void CCheckListItem::SetFields(int id, CString itemName, CString description, int dueYear, int dueMonth, int dueDay,
                               int daysLeft, int completedStatus, CString myNotes, int reminder2, int reminder3)
{
    m_ID = id;
    m_ItemName = std::move(itemName);
    m_DueYear = dueYear;
    m_DueMonth = dueMonth;
    m_DueDay = dueDay;
    m_DaysLeft = daysLeft;
    // With daysLeft 12 the tip reads "12 days left to complete this task"; zero or negative counts
    // are printed as they are.
    m_DaysLeftTip.m_Text = CString::Formatted("%i days left to complete this task", daysLeft);
    m_Description = std::move(description);
    m_Reminder2 = reminder2;
    m_Reminder3 = reminder3;
    m_MyNotes = std::move(myNotes);
    // Any nonzero status counts as completed.
    m_Completed = completedStatus != 0;
}
