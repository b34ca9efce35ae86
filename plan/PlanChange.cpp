#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CWritingRoutine.h"

#include <optional>

bool RunPlanChange(CDbConnection& connection, const std::function<void(CDbConnection&)>& statements,
                   std::source_location where)
{
    // Named after its caller unless a routine (or a test's own fixture)
    // already owns the writes.
    std::optional<CWritingRoutine> routine;
    if (!CWritingRoutine::Current().Known())
        routine.emplace(where);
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
