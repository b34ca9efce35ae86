#include "summary/frmEditCheckListItem.h"

#include "data/DatabaseRoutines.h"
#include "framework/LineBreakTags.h"
#include "summary/PlanRows.h"

namespace {

CString ReminderText(int days)
{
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
    CString rearmed = RearmedReminders(input);
    m_DueMonth = input.m_Due.month;
    m_NewDescription = input.m_Description;
    return ExecuteSql(g_MainConnection,
                      CString::Formatted("UPDATE CheckListItems SET ItemName='%s', Description='%s', DateDueYear=%i,"
                                         "DateDueMonth=%i,DateDueDay=%i, Reminder2=%i, Reminder3=%i%s WHERE ID=%i",
                                         EscapeQuotes(input.m_Name), EscapeQuotes(input.m_Description),
                                         input.m_Due.year, input.m_Due.month, input.m_Due.day, input.m_Reminder2,
                                         input.m_Reminder3, rearmed, m_ItemID));
}

// A rescheduled task is reminded again: when the due date or a reminder's
// days change, every reminder whose moment is today or later is shown anew.
CString frmEditCheckListItem::RearmedReminders(const CTaskInput& input) const
{
    bool rescheduled = input.m_Due.day != m_DueDay || input.m_Due.month != m_DueMonth ||
                       input.m_Due.year != m_DueYear || input.m_Reminder2 != m_Reminder2 ||
                       input.m_Reminder3 != m_Reminder3;
    if (!rescheduled)
        return CString();
    int reminder1 = NO_PRE_REMINDER;
    ForEachPlanRow(CString::Formatted("SELECT Reminder1 FROM CheckListItems WHERE ID=%i", m_ItemID),
                   [&] { reminder1 = ReadFieldInt("Reminder1"); });
    const CDate due = CDateUtil::FirstRealDateFrom(input.m_Due);
    const CDate today = CDateUtil::TodayUtc();
    const int days[] = {reminder1, input.m_Reminder2, input.m_Reminder3};
    CString flags;
    for (int i = 0; i < 3; ++i) {
        if (days[i] == NO_PRE_REMINDER)
            continue;
        if (CDateUtil::CompareDates(CDateUtil::AddDays(due, -static_cast<std::int64_t>(days[i])), today) >= 0)
            flags += CString::Formatted(", Reminder%iReminded='No'", i + 1);
    }
    return flags;
}
