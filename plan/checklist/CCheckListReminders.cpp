#include "plan/checklist/CCheckListReminders.h"

#include "plan/PlanChange.h"

#include "platform/text/CString.h"

bool CCheckListReminders::MarkShown(CDbConnection& plan, const char* shownColumn, int itemId)
{
    return RunPlanChange(plan, [&](CDbConnection& db) {
        db.Execute(CString::Formatted("UPDATE CheckListItems SET %s='Yes' WHERE ID=%i", shownColumn, itemId).ToUtf8());
    });
}
