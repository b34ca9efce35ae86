/*
 * Adds, edits, completes and removes the user's own check-list tasks, each as one RunPlanChange
 * call on CheckListItems. Edit builds its UPDATE text before the change, adding a reset for each
 * reminder flag chosen in rearm.
 */
#include "plan/checklist/CCheckListTasks.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include <string>

int CCheckListTasks::Add(const CString& name, const CString& description, const CDate& due, int reminder2,
                         int reminder3)
{
    const CWritingRoutine routine;
    std::int64_t id = -1;
    if (!RunPlanChange([&](CDbConnection& plan) {
            // Reminder1 is fixed at 0 days before the due date. The other two reminders take the
            // caller's values.
            id = plan.ExecuteInsert("INSERT INTO CheckListItems (ItemName, Description, DateDueYear,DateDueMonth,"
                                    "DateDueDay, Reminder1, Reminder2, Reminder3) VALUES (?,?,?,?,?, 0, ?, ?)",
                                    {name, description, due.year, due.month, due.day, reminder2, reminder3});
        }))
        return -1;
    return static_cast<int>(id);
}

bool CCheckListTasks::Edit(int id, const CString& name, const CString& description, const CDate& due, int reminder2,
                           int reminder3, const std::array<bool, 3>& rearm)
{
    const CWritingRoutine routine;
    std::string sql = "UPDATE CheckListItems SET ItemName=?, Description=?, DateDueYear=?,DateDueMonth=?,DateDueDay=?, "
                      "Reminder2=?, Reminder3=?";
    // Only the SQL grows here; the eight parameters stay the same. For example, rearm {false,
    // true, false} appends Reminder2Reminded='No'.
    for (int i = 0; i < 3; ++i)
        if (rearm[static_cast<size_t>(i)])
            sql += ", Reminder" + std::to_string(i + 1) + "Reminded='No'";
    sql += " WHERE ID=?";
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(sql, {name, description, due.year, due.month, due.day, reminder2, reminder3, id});
    });
}

bool CCheckListTasks::SetCompleted(int id, bool completed)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // The bool is stored as 1 or 0, the values the Completed and NotCompleted views filter on.
        plan.Execute("UPDATE CheckListItems SET CompletedStatus=? WHERE ID=?", {completed ? 1 : 0, id});
    });
}

bool CCheckListTasks::Remove(int id)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("DELETE FROM CheckListItems WHERE ID=?", {id});
    });
}
