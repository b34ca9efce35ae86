#include "plan/seating/CTableRename.h"

#include "plan/PlanChange.h"

bool CTableRename::Rename(int tableId, const CString& name)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE SeatingPlanTables SET TableName=? WHERE ID=?", {name, tableId});
    });
}
