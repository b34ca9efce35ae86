#include "plan/online/CInstallationNameStore.h"

#include "plan/PlanChange.h"
#include "plan/online/StoredRows.h"

#include "data/DatabaseRoutines.h"

bool CInstallationNameStore::Store(const CString& name)
{
    return RunPlanChange([&name](CDbConnection& plan) {
        const CString sql =
            RowExists(plan, "SELECT * FROM Settings WHERE Name='UniqueName'")
                ? CString::Formatted("UPDATE Settings SET Value1='%s' WHERE Name='UniqueName'", EscapeQuotes(name))
                : CString::Formatted("INSERT INTO Settings (Name, Value1) VALUES ('UniqueName', '%s')",
                                     EscapeQuotes(name));
        plan.Execute(sql.ToUtf8());
    });
}
