#include "plan/checklist/CCheckListTasks.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

int CCheckListTasks::Add(const CString& name, const CString& description, const CDate& due, int reminder2,
                         int reminder3)
{
    std::int64_t id = -1;
    const CString sql =
        CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueYear,DateDueMonth,DateDueDay, "
                           "Reminder1, Reminder2, Reminder3) VALUES ('%s','%s',%i,%i,%i, 0, %i, %i)",
                           EscapeQuotes(name), EscapeQuotes(description), due.year, due.month, due.day, reminder2,
                           reminder3);
    if (!RunPlanChange([&](CDbConnection& plan) { id = plan.ExecuteInsert(sql.ToUtf8()); }))
        return -1;
    return static_cast<int>(id);
}

bool CCheckListTasks::Edit(int id, const CString& name, const CString& description, const CDate& due, int reminder2,
                           int reminder3, const std::array<bool, 3>& rearm)
{
    CString flags;
    for (int i = 0; i < 3; ++i)
        if (rearm[static_cast<size_t>(i)])
            flags += CString::Formatted(", Reminder%iReminded='No'", i + 1);
    const CString sql = CString::Formatted("UPDATE CheckListItems SET ItemName='%s', Description='%s', DateDueYear=%i,"
                                           "DateDueMonth=%i,DateDueDay=%i, Reminder2=%i, Reminder3=%i%s WHERE ID=%i",
                                           EscapeQuotes(name), EscapeQuotes(description), due.year, due.month,
                                           due.day, reminder2, reminder3, flags, id);
    return RunPlanChange([&](CDbConnection& plan) { plan.Execute(sql.ToUtf8()); });
}

bool CCheckListTasks::SetCompleted(int id, bool completed)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(CString::Formatted("UPDATE CheckListItems SET CompletedStatus=%i WHERE ID=%i", completed ? 1 : 0,
                                        id)
                         .ToUtf8());
    });
}

bool CCheckListTasks::Remove(int id)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(CString::Formatted("DELETE FROM CheckListItems WHERE ID=%i", id).ToUtf8());
    });
}
