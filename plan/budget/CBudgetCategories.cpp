#include "plan/budget/CBudgetCategories.h"

#include "plan/PlanChange.h"
#include "plan/budget/CBudgetSettings.h"

#include "data/DatabaseRoutines.h"

namespace {

// The sheet's order is the categories' places in the list shown, written
// whole after every move or removal (a category's place is not looked up).
void NumberInOrder(CDbConnection& plan, const std::vector<CString>& names)
{
    for (int c = 0; c < static_cast<int>(names.size()); ++c)
        plan.Execute(CString::Formatted("UPDATE CostCategories SET OrderOf=%i WHERE Name='%s'", c,
                                        EscapeQuotes(names[static_cast<size_t>(c)]))
                         .ToUtf8());
}

} // namespace

bool CBudgetCategories::Add(const CString& name, int orderOf)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(CString::Formatted("INSERT INTO CostCategories (Name, OrderOf) VALUES ('%s', %i)",
                                        EscapeQuotes(name), orderOf)
                         .ToUtf8());
    });
}

bool CBudgetCategories::Rename(const CString& oldName, const CString& newName)
{
    const CString oldText = EscapeQuotes(oldName);
    const CString newText = EscapeQuotes(newName);
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(("UPDATE Costs SET CategoryID='" + newText + "' WHERE CategoryID='" + oldText + "'").ToUtf8());
        plan.Execute(("UPDATE CostCategories SET Name='" + newText + "' WHERE Name='" + oldText + "'").ToUtf8());
    });
}

bool CBudgetCategories::Remove(const CString& name, const std::vector<int>& costIds,
                               const std::vector<CString>& remaining, std::int64_t overallBudget)
{
    return RunPlanChange([&](CDbConnection& plan) {
        for (int id : costIds)
            plan.Execute(CString::Formatted("DELETE FROM Costs WHERE ID=%i", id).ToUtf8());
        plan.Execute(("DELETE FROM CostCategories WHERE Name='" + EscapeQuotes(name) + "'").ToUtf8());
        NumberInOrder(plan, remaining);
        CBudgetSettings::StoreOverallIn(plan, overallBudget);
    });
}

bool CBudgetCategories::Renumber(const std::vector<CString>& names)
{
    return RunPlanChange([&](CDbConnection& plan) { NumberInOrder(plan, names); });
}
