/*
 * Fills the shared task popup from the values the opener hands in, then on accept writes the task
 * through CCheckListTasks::Edit. It sends a flag per reminder saying whether that reminder is
 * shown again. The accepted due month and description are copied back into m_DueMonth and
 * m_NewDescription for the opener to read.
 */
#include "summary/frmEditCheckListItem.h"

#include "plan/checklist/CCheckListRows.h"
#include "plan/checklist/CCheckListTasks.h"
#include "data/DatabaseRoutines.h"
#include "framework/LineBreakTags.h"

namespace {

CString ReminderText(int days)
{
    // The reverse of ReadInput's rule: NO_PRE_REMINDER shows as an empty box, and any other count
    // shows as its digits.
    return days == NO_PRE_REMINDER ? CString() : CString::Formatted("%i", days);
}

} // namespace

frmEditCheckListItem::frmEditCheckListItem(CWnd* parent) : frmCheckListItemPopup(parent) {}

BOOL frmEditCheckListItem::OnInitDialog()
{
    InitPopup("Edit Check List Item", "EDIT CHECK LIST ITEM");
    TextBox("CheckListItemName")->m_Text = m_ItemName;
    TextBox("TaskDescription")->m_Text = CrLfToLineBreaks(m_Description);
    TextBox("FirstReminder")->m_Text = ReminderText(m_Reminder2);
    TextBox("SecondReminder")->m_Text = ReminderText(m_Reminder3);
    DropDown("YearDue")->m_Text = CString::Formatted("%i", m_DueYear);
    DropDown("MonthDue")->m_Text = MonthName(m_DueMonth);
    DropDown("DayDue")->m_Text = CString::Formatted("%i", m_DueDay);
    SetInitialFocus();
    return TRUE;
}

bool frmEditCheckListItem::Store(const CTaskInput& input)
{
    // Must run before m_DueMonth is overwritten, because RearmedReminders compares the input with
    // the old values.
    const std::array<bool, 3> rearm = RearmedReminders(input);
    m_DueMonth = input.m_Due.month;
    m_NewDescription = input.m_Description;
    return CCheckListTasks::Edit(m_ItemID, input.m_Name, input.m_Description, input.m_Due, input.m_Reminder2,
                                 input.m_Reminder3, rearm);
}

// A rescheduled task is reminded again: when the due date or a reminder's
// days change, every reminder whose moment is today or later is shown anew.
std::array<bool, 3> frmEditCheckListItem::RearmedReminders(const CTaskInput& input) const
{
    std::array<bool, 3> rearm = {false, false, false};
    bool rescheduled = input.m_Due.day != m_DueDay || input.m_Due.month != m_DueMonth ||
                       input.m_Due.year != m_DueYear || input.m_Reminder2 != m_Reminder2 ||
                       input.m_Reminder3 != m_Reminder3;
    if (!rescheduled)
        return rearm;
    // This popup does not edit the first reminder, so its days come from the stored row. If the
    // row cannot be read, it stays NO_PRE_REMINDER and is never rearmed.
    int reminder1 = NO_PRE_REMINDER;
    CCheckListRow stored;
    if (CCheckListRows::ReadOne(g_MainConnection, m_ItemID, stored))
        reminder1 = stored.m_Reminder[0];
    const CDate due = CDateUtil::FirstRealDateFrom(input.m_Due);
    const CDate today = CDateUtil::TodayUtc();
    const int days[] = {reminder1, input.m_Reminder2, input.m_Reminder3};
    // A reminder is rearmed when the due date minus its days is today or later. For example, a due
    // date of 20 June with 7 days gives 13 June: rearmed up to 13 June, not on the 14th.
    for (int i = 0; i < 3; ++i)
        rearm[static_cast<size_t>(i)] =
            days[i] != NO_PRE_REMINDER &&
            CDateUtil::CompareDates(CDateUtil::AddDays(due, -static_cast<std::int64_t>(days[i])), today) >= 0;
    return rearm;
}
