#include "plan/budget/CBudgetCategories.h"

#include "plan/PlanChange.h"
#include "plan/budget/CBudgetSettings.h"

namespace {

// The sheet's order is the categories' places in the list shown, written
// whole after every move or removal (a category's place is not looked up).
void NumberInOrder(CDbConnection& plan, const std::vector<CString>& names)
{
    for (int c = 0; c < static_cast<int>(names.size()); ++c)
        plan.Execute("UPDATE CostCategories SET OrderOf=? WHERE Name=?", {c, names[static_cast<size_t>(c)]});
}

} // namespace

bool CBudgetCategories::Add(const CString& name, int orderOf)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES (?, ?)", {name, orderOf});
    });
}

bool CBudgetCategories::Rename(const CString& oldName, const CString& newName)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE Costs SET CategoryID=? WHERE CategoryID=?", {newName, oldName});
        plan.Execute("UPDATE CostCategories SET Name=? WHERE Name=?", {newName, oldName});
    });
}

bool CBudgetCategories::Remove(const CString& name, const std::vector<int>& costIds,
                               const std::vector<CString>& remaining, std::int64_t overallBudget)
{
    return RunPlanChange([&](CDbConnection& plan) {
        for (int id : costIds)
            plan.Execute("DELETE FROM Costs WHERE ID=?", {id});
        plan.Execute("DELETE FROM CostCategories WHERE Name=?", {name});
        NumberInOrder(plan, remaining);
        CBudgetSettings::StoreOverallIn(plan, overallBudget);
    });
}

bool CBudgetCategories::Renumber(const std::vector<CString>& names)
{
    return RunPlanChange([&](CDbConnection& plan) { NumberInOrder(plan, names); });
}
