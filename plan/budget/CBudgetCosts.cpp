#include "plan/budget/CBudgetCosts.h"

#include "plan/PlanChange.h"
#include "plan/budget/CBudgetSettings.h"

#include "data/DatabaseRoutines.h"

namespace {

bool RunOne(const CString& sql)
{
    return RunPlanChange([&](CDbConnection& plan) { plan.Execute(sql.ToUtf8()); });
}

} // namespace

int CBudgetCosts::Add(const CString& name, const CString& budget, const CString& actualCost,
                      const CString& amountPaid, const CString& category, const CCostPayer& payer)
{
    CString sql = CString::Formatted("INSERT INTO Costs (Name, Budget, ActualCost, AmountPaid, CategoryID, PayerID%s) "
                                     "VALUES ('%s', '%s', '%s', '%s', '%s', %i",
                                     payer.m_IsGuest ? "" : ", PayerName", EscapeQuotes(name), EscapeQuotes(budget),
                                     EscapeQuotes(actualCost), EscapeQuotes(amountPaid), EscapeQuotes(category),
                                     payer.m_ID);
    sql += payer.m_IsGuest ? CString(")") : ", '" + EscapeQuotes(payer.m_Name) + "')";
    std::int64_t id = -1;
    if (!RunPlanChange([&](CDbConnection& plan) { id = plan.ExecuteInsert(sql.ToUtf8()); }))
        return -1;
    return static_cast<int>(id);
}

bool CBudgetCosts::Edit(int id, const CString& name, const CString& budget, const CString& actualCost,
                        const CString& amountPaid, const CCostPayer& payer)
{
    CString sql = CString::Formatted("UPDATE Costs SET Name='%s', Budget='%s', ActualCost='%s', AmountPaid='%s', "
                                     "PayerID=%i",
                                     EscapeQuotes(name), EscapeQuotes(budget), EscapeQuotes(actualCost),
                                     EscapeQuotes(amountPaid), payer.m_ID);
    if (!payer.m_IsGuest)
        sql += ", PayerName='" + EscapeQuotes(payer.m_Name) + "'";
    sql += CString::Formatted(" WHERE ID=%i", id);
    return RunOne(sql);
}

bool CBudgetCosts::SetValue(int id, const char* column, int value)
{
    return RunOne(CString::Formatted("UPDATE Costs SET %s=%i WHERE ID=%i", column, value, id));
}

bool CBudgetCosts::SetNote(int id, const CString& note)
{
    return RunOne(CString::Formatted("UPDATE Costs SET MyNotes='%s' WHERE ID=%i", EscapeQuotes(note), id));
}

bool CBudgetCosts::Remove(int id, std::int64_t overallBudget)
{
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(CString::Formatted("DELETE FROM Costs WHERE ID=%i", id).ToUtf8());
        CBudgetSettings::StoreOverallIn(plan, overallBudget);
    });
}
