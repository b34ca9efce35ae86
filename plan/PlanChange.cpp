#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

bool RunPlanChange(CDbConnection& connection, const std::function<void(CDbConnection&)>& statements)
{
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

bool RunPlanChange(const std::function<void(CDbConnection&)>& statements)
{
    return RunPlanChange(g_MainConnection, statements);
}
