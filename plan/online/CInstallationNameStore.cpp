#include "plan/online/CInstallationNameStore.h"

#include "plan/PlanChange.h"
#include "plan/online/StoredRows.h"

bool CInstallationNameStore::Store(const CString& name)
{
    return RunPlanChange([&name](CDbConnection& plan) {
        const char* sql = RowExists(plan, "SELECT * FROM Settings WHERE Name='UniqueName'")
                              ? "UPDATE Settings SET Value1=? WHERE Name='UniqueName'"
                              : "INSERT INTO Settings (Name, Value1) VALUES ('UniqueName', ?)";
        plan.Execute(sql, {name});
    });
}
