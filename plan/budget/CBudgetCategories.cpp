#include "plan/budget/CBudgetCategories.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"
#include "plan/budget/CBudgetSettings.h"

namespace {

// The sheet's categories in its order, known by name. Their places are
// written whole after every move or removal.
const CStoredList kCategories{"CostCategories", "OrderOf", nullptr, {}, "Name", "OrderOf"};

} // namespace

bool CBudgetCategories::Add(const CString& name, int orderOf)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES (?, ?)", {name, orderOf});
    });
}

bool CBudgetCategories::Rename(const CString& oldName, const CString& newName)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE Costs SET CategoryID=? WHERE CategoryID=?", {newName, oldName});
        plan.Execute("UPDATE CostCategories SET Name=? WHERE Name=?", {newName, oldName});
    });
}

bool CBudgetCategories::Remove(const CString& name, std::int64_t overallBudget)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // The sheet files a cost under its category whatever the case of the letters.
        DeleteWithChildren(plan, kCategories, name, {"Costs", "CategoryID COLLATE NOCASE"});
        CBudgetSettings::StoreOverallIn(plan, overallBudget);
    });
}

bool CBudgetCategories::Move(const CString& name, int step)
{
    const CWritingRoutine routine;
    return RunPlanChange(
        [&](CDbConnection& plan) { MoveStoredRow(plan, kCategories, name, step, MoveRule::RenumberAll); });
}

bool CBudgetCategories::Renumber()
{
    const CWritingRoutine routine;
    return RunPlanChange([](CDbConnection& plan) { RenumberList(plan, kCategories); });
}
