/*
 * Writes the installation name into the "UniqueName" settings row in one plan change, updating the
 * row when it exists and adding it otherwise.
 */
#include "plan/online/CInstallationNameStore.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "data/CSettingsTable.h"

bool CInstallationNameStore::Store(const CString& name)
{
    const CWritingRoutine routine;
    return RunPlanChange([&name](CDbConnection& plan) {
        if (CSettingsTable::Rows(plan, "UniqueName").empty())
            CSettingsTable::AddRow(plan, CString(), "UniqueName", {name});
        else
            CSettingsTable::SetValues(plan, "UniqueName", {name});
    });
}
