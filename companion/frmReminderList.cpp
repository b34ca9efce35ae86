// Which check-list reminders are due today, and marking them as shown.

#include "companion/frmReminder.h"

#include "data/CDateUtil.h"
#include "data/CSettingsTable.h"
#include "plan/checklist/CCheckListRows.h"
#include "plan/checklist/CCheckListReminders.h"

namespace {

constexpr int kReminderCount = 3;
const char* const kShownColumns[kReminderCount] = {"Reminder1Reminded", "Reminder2Reminded", "Reminder3Reminded"};

} // namespace

int frmReminder::DaysUntilDue(int offset, int day, int month, int year)
{
    CDate today = CDateUtil::TodayUtc();
    if (day == today.day && month == today.month && year == today.year)
        return 0;
    // Checked first: the day count would move 31 April to 30 April.
    if (day == kUnset || month == kUnset || year == kUnset || !CDateUtil::IsValidDate(day, month, year))
        return kUnset;
    std::int64_t days = CDateUtil::DaysBetween(today, CDate{day, month, year});
    if (days < 1 || days > offset)
        return kUnset;
    return static_cast<int>(days);
}

void frmReminder::BuildReminderList()
{
    m_CurrentMessage = 0;
    m_MessageCount = 0;
    m_Messages.clear();

    // Read as the planner stores it; the birthdays switch changes nothing here.
    if (CSettingsTable::LastValue(m_Connection, "Reminders") != "Yes")
        return;

    CCheckListRows::ForEach(m_Connection, CCheckListRows::Filter::All, [this](CCheckListRow& row) {
        if (row.m_CompletedStatus != 0)
            return;
        for (int n = 0; n < kReminderCount; ++n) {
            const int offset = row.m_Reminder[n];
            if (offset == kUnset || row.m_ReminderShown[n])
                continue;
            int daysLeft = DaysUntilDue(offset, row.m_DateDueDay, row.m_DateDueMonth, row.m_DateDueYear);
            if (daysLeft == kUnset)
                continue;
            CReminderMessage message;
            message.m_DaysLeft = daysLeft;
            message.m_ItemName = row.m_ItemName;
            message.m_Description = row.m_Description;
            message.m_ItemID = row.m_ID;
            m_Messages.push_back(message);
            ++m_MessageCount;
            break; // one message per item
        }
    });
}

void frmReminder::MarkRemindersShown(int itemId)
{
    // Read afresh: the planner may have changed the item since the list was
    // built, and today is taken now.
    CCheckListRow row;
    if (!CCheckListRows::ReadOne(m_Connection, itemId, row))
        return;
    bool open[kReminderCount] = {false, false, false};
    for (int n = 0; n < kReminderCount; ++n) {
        const int offset = row.m_Reminder[n];
        open[n] = offset != kUnset &&
                  DaysUntilDue(offset, row.m_DateDueDay, row.m_DateDueMonth, row.m_DateDueYear) != kUnset;
    }
    // Each statement waits out the busy timeout on its own; one that still
    // fails is dropped, and the reminder comes back on a later day.
    for (int n = 0; n < kReminderCount; ++n)
        if (open[n])
            CCheckListReminders::MarkShown(m_Connection, kShownColumns[n], itemId);
}
