#include "plan/checklist/CCheckListReminders.h"

#include "plan/PlanChange.h"

#include <string>

bool CCheckListReminders::MarkShown(CDbConnection& plan, const char* shownColumn, int itemId)
{
    return RunPlanChange(plan, [&](CDbConnection& db) {
        db.Execute(std::string("UPDATE CheckListItems SET ") + shownColumn + "='Yes' WHERE ID=?", {itemId});
    });
}
