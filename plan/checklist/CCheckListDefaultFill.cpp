/*
 * Fills a new check list with every DEFAULT_TASKS entry, each due on the date
 * CDateUtil::DueDateForOffset gives for start, planDays and the task's offset. It then stores the
 * CheckListEntered mark. MarkEntered stores only the mark.
 */
#include "plan/checklist/CCheckListDefaultFill.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/checklist/CheckListDefaults.h"

#include "data/CSettingsTable.h"

namespace {

void StoreEntered(CDbConnection& plan)
{
    CSettingsTable::SetValues(plan, "CheckListEntered", {"1"});
}

} // namespace

bool CCheckListDefaultFill::Fill(const CDate& start, int planDays)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        for (const CDefaultTask& task : DEFAULT_TASKS) {
            const CDate due = CDateUtil::DueDateForOffset(start, planDays, task.m_Offset);
            plan.Execute("INSERT INTO CheckListItems(ItemName, Description, DateDueDay, DateDueMonth, DateDueYear, "
                         "CompletedStatus, MyNotes) VALUES (?, ?, ?, ?, ?, 0, '')",
                         {task.m_ItemName, task.m_Description, due.day, due.month, due.year});
        }
        // The mark is written after the tasks, inside the same change, so it is never stored
        // without them.
        StoreEntered(plan);
    });
}

bool CCheckListDefaultFill::MarkEntered()
{
    const CWritingRoutine routine;
    return RunPlanChange(StoreEntered);
}
