#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CWritingRoutine.h"

bool RunPlanChange(CDbConnection& connection, const std::function<void(CDbConnection&)>& statements,
                   std::source_location where)
{
    const CWritingRoutine routine(where);
    try {
        CDbTransaction transaction(connection);
        statements(connection);
        transaction.Commit();
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

bool RunPlanChange(const std::function<void(CDbConnection&)>& statements, std::source_location where)
{
    return RunPlanChange(g_MainConnection, statements, where);
}
