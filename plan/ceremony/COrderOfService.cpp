/*
 * Reads and writes the plan's order-of-service text, kept in OrderOfService rows with
 * WeddingPlanID 0. The shared reader walks every such row and keeps the last one's text. Store
 * calls that reader inside its change to choose between updating the existing rows and inserting
 * the first one.
 */
#include "plan/ceremony/COrderOfService.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {

// The last row's text, as the screens have always read it.
bool ReadText(CDbConnection& plan, CString& text)
{
    CDbRecordset rows;
    rows.Open(plan, "SELECT * FROM OrderOfService WHERE WeddingPlanID=0");
    // On an empty result, found stays false and text is left as the caller passed it.
    bool found = false;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        text = ReadFieldString(rows, "OrderOfServiceText");
        found = true;
    }
    return found;
}

} // namespace

bool COrderOfService::ReadStored(CString& text)
{
    try {
        return ReadText(g_MainConnection, text);
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

bool COrderOfService::Store(const CString& text)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        CString stored;
        if (ReadText(plan, stored))
            plan.Execute("UPDATE OrderOfService SET OrderOfServiceText=? WHERE WeddingPlanID=0", {text});
        else
            plan.Execute("INSERT INTO OrderOfService (WeddingPlanID,OrderOfServiceText) VALUES (0, ?)", {text});
    });
}
