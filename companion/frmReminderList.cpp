// Which check-list reminders are due today, and marking them as shown.

#include "companion/frmReminder.h"

#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "plan/checklist/CCheckListReminders.h"

namespace {

constexpr int kReminderCount = 3;
const char* const kOffsetColumns[kReminderCount] = {"Reminder1", "Reminder2", "Reminder3"};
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

CString frmReminder::ReadSettingValue(const char* name)
{
    CString value;
    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, CString::Formatted("SELECT * FROM Settings WHERE Name='%s'", name));
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        value = ReadFieldString("Value1");
    }
    rs->Close();
    return value;
}

void frmReminder::BuildReminderList()
{
    m_CurrentMessage = 0;
    m_MessageCount = 0;
    m_Messages.clear();

    CString reminders = ReadSettingValue("Reminders");
    // Read as the planner stores it; nothing in the companion depends on it.
    CString birthdays = ReadSettingValue("Birthdays");
    (void)birthdays;
    if (reminders != "Yes")
        return;

    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, "SELECT * FROM CheckListItems ORDER BY DateDueYear, DateDueMonth, DateDueDay");
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        if (ReadFieldInt("CompletedStatus") != 0)
            continue;
        int dueDay = ReadFieldInt("DateDueDay");
        int dueMonth = ReadFieldInt("DateDueMonth");
        int dueYear = ReadFieldInt("DateDueYear");
        for (int n = 0; n < kReminderCount; ++n) {
            int offset = ReadFieldInt(kOffsetColumns[n]);
            // Only exactly 'No' is unshown: an empty or unreadable flag counts as shown.
            if (offset == kUnset || ReadFieldString(kShownColumns[n]) != "No")
                continue;
            int daysLeft = DaysUntilDue(offset, dueDay, dueMonth, dueYear);
            if (daysLeft == kUnset)
                continue;
            CReminderMessage message;
            message.m_DaysLeft = daysLeft;
            message.m_ItemName = ReadFieldString("ItemName");
            message.m_Description = ReadFieldString("Description");
            message.m_ItemID = ReadFieldInt("ID");
            m_Messages.push_back(message);
            ++m_MessageCount;
            break; // one message per item
        }
    }
    rs->Close();
}

void frmReminder::MarkRemindersShown(int itemId)
{
    // Read afresh: the planner may have changed the item since the list was
    // built, and today is taken now.
    bool open[kReminderCount] = {false, false, false};
    bool found = false;
    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, CString::Formatted("SELECT * FROM CheckListItems WHERE ID=%i", itemId));
    if (!rs->IsEOF()) {
        SetCurrentRecordset(rs);
        found = true;
        int dueDay = ReadFieldInt("DateDueDay");
        int dueMonth = ReadFieldInt("DateDueMonth");
        int dueYear = ReadFieldInt("DateDueYear");
        for (int n = 0; n < kReminderCount; ++n) {
            int offset = ReadFieldInt(kOffsetColumns[n]);
            open[n] = offset != kUnset && DaysUntilDue(offset, dueDay, dueMonth, dueYear) != kUnset;
        }
    }
    rs->Close();
    if (!found)
        return;
    // Each statement waits out the busy timeout on its own; one that still
    // fails is dropped, and the reminder comes back on a later day.
    for (int n = 0; n < kReminderCount; ++n)
        if (open[n])
            CCheckListReminders::MarkShown(m_Connection, kShownColumns[n], itemId);
}
