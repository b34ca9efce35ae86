/*
 * Reads and writes the budget's rows of the Settings table through CSettingsTable. Reads take
 * Value1 of the last matching row and turn a CDbError into a fixed answer without logging it.
 * Writes run as RunPlanChange transactions; the StoreIn forms are steps that other changes call
 * inside their own transaction, where a raised error rolls back the whole change.
 */
#include "plan/budget/CBudgetSettings.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "data/CMoney.h"
#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"

namespace {

constexpr const char* kType = "COSTS";

// Value1 of the last row; false when there is none. Raises CDbError.
bool LastValue(const CString& name, const CString& type, CString& value)
{
    // When several rows match, only the last one returned counts.
    const std::vector<CSettingRow> rows = CSettingsTable::Rows(g_MainConnection, name, type);
    if (rows.empty())
        return false;
    value = rows.back().m_Value1;
    return true;
}

} // namespace

bool CBudgetSettings::ReadWhole(const CString& name, std::int64_t& value)
{
    CString text;
    try {
        if (!LastValue(name, CString(), text))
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
        // A missing row leaves text empty, and that empty text is returned; only a raised error
        // gives "1".
        LastValue("ViewMode", kType, text);
    } catch (const CDbError&) {
        return "1";
    }
    return text;
}

bool CBudgetSettings::Store(const CString& name, const CString& value)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) { StoreIn(plan, name, value); });
}

void CBudgetSettings::StoreIn(CDbConnection& plan, const CString& name, const CString& value)
{
    // SetValues returns the rows it changed; 0 means no row had the name, so one is added with
    // Type 'COSTS'.
    if (CSettingsTable::SetValues(plan, name, {value}) > 0)
        return;
    CSettingsTable::AddRow(plan, kType, name, {value});
}

bool CBudgetSettings::StoreOverall(std::int64_t total)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) { StoreOverallIn(plan, total); });
}

void CBudgetSettings::StoreOverallIn(CDbConnection& plan, std::int64_t total)
{
    StoreIn(plan, "OverallBudget", CMoney::Format(total));
}

bool CBudgetSettings::SetOverallBudget(const CString& typed)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Unlike StoreIn, a missing row is not added, and SetValues changing nothing still
        // commits.
        CSettingsTable::SetValues(plan, "OverallBudget", {typed});
        CSettingsTable::SetValues(plan, "BudgetScreenEntered", {"1"});
    });
}

int CBudgetSettings::StoreViewMode(int mode)
{
    const CWritingRoutine routine;
    int changed = 0;
    if (!RunPlanChange([&](CDbConnection& plan) {
            // Only rows of Type 'COSTS' are changed, and the count is returned only once the
            // commit succeeds.
            changed = CSettingsTable::SetValues(plan, "ViewMode", {CString::Formatted("%i", mode)}, kType);
        }))
        return -1;
    return changed;
}
