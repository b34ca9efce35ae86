/*
 * Sets one reminder's shown column to 'Yes' for a task, as one plan change on the connection the
 * caller passes in.
 */
#include "plan/checklist/CCheckListReminders.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include <string>

bool CCheckListReminders::MarkShown(CDbConnection& plan, const char* shownColumn, int itemId)
{
    const CWritingRoutine routine;
    return RunPlanChange(plan, [&](CDbConnection& db) {
        db.Execute(std::string("UPDATE CheckListItems SET ") + shownColumn + "='Yes' WHERE ID=?", {itemId});
    });
}
