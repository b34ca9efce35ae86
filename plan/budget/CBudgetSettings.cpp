#include "plan/budget/CBudgetSettings.h"

#include "plan/PlanChange.h"

#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"

namespace {

// Value1 of the last row the query returns. Throws CDbError.
bool LastValue(const CString& sql, CString& value)
{
    CDbRecordset recordset;
    recordset.Open(g_MainConnection, sql.ToUtf8());
    bool found = false;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        const CDbValue& field = recordset.GetField("Value1");
        value = field.type == CDbValue::Text ? CString(field.text)
                : field.IsNull()             ? CString()
                                             : CString::Formatted("%lld", static_cast<long long>(field.AsInteger()));
        found = true;
    }
    return found;
}

} // namespace

bool CBudgetSettings::ReadWhole(const CString& name, std::int64_t& value)
{
    CString text;
    try {
        if (!LastValue("SELECT * FROM Settings WHERE Name='" + name + "'", text))
            return false;
    } catch (const CDbError&) {
        return false;
    }
    value = CMoney::ParseWhole(text);
    return true;
}

CString CBudgetSettings::ReadViewMode()
{
    CString text;
    try {
        LastValue("SELECT * FROM Settings WHERE Type='COSTS' AND Name='ViewMode'", text);
    } catch (const CDbError&) {
        return "1";
    }
    return text;
}

bool CBudgetSettings::Store(const CString& name, const CString& literal)
{
    return RunPlanChange([&](CDbConnection& plan) { StoreIn(plan, name, literal); });
}

void CBudgetSettings::StoreIn(CDbConnection& plan, const CString& name, const CString& literal)
{
    if (plan.Execute(("UPDATE Settings SET Value1=" + literal + " WHERE Name='" + name + "'").ToUtf8()) > 0)
        return;
    plan.Execute(("INSERT INTO Settings (Type, Name, Value1) VALUES ('COSTS', '" + name + "', " + literal + ")").ToUtf8());
}

bool CBudgetSettings::StoreOverall(std::int64_t total)
{
    return RunPlanChange([&](CDbConnection& plan) { StoreOverallIn(plan, total); });
}

void CBudgetSettings::StoreOverallIn(CDbConnection& plan, std::int64_t total)
{
    StoreIn(plan, "OverallBudget", "'" + CMoney::Format(total) + "'");
}

bool CBudgetSettings::SetOverallBudget(const CString& typed)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(("UPDATE Settings SET Value1='" + EscapeQuotes(typed) + "' WHERE Name='OverallBudget'").ToUtf8());
        plan.Execute("UPDATE Settings SET Value1='1' WHERE Name='BudgetScreenEntered'");
    });
}

int CBudgetSettings::StoreViewMode(int mode)
{
    int changed = 0;
    if (!RunPlanChange([&](CDbConnection& plan) {
            changed = plan.Execute(
                CString::Formatted("UPDATE Settings SET Value1='%i' WHERE Type='COSTS' AND Name='ViewMode'", mode)
                    .ToUtf8());
        }))
        return -1;
    return changed;
}
