/*
 * Sets one seating table's name by id inside a single plan change; an id that matches no row
 * updates nothing.
 */
#include "plan/seating/CTableRename.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

bool CTableRename::Rename(int tableId, const CString& name)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE SeatingPlanTables SET TableName=? WHERE ID=?", {name, tableId});
    });
}
