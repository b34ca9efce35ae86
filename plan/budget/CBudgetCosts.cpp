/*
 * Writes rows of Costs, each public method as one RunPlanChange transaction under its own
 * CWritingRoutine. Add and Edit grow the statement text and its parameter list together, so a
 * guest payer leaves PayerName out of both. Single statements go through RunOne, and Remove stores
 * the caller's overall budget in the same transaction as its delete.
 */
#include "plan/budget/CBudgetCosts.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/budget/CBudgetSettings.h"

#include <string>

namespace {

bool RunOne(const std::string& sql, const CDbParams& params)
{
    return RunPlanChange([&](CDbConnection& plan) { plan.Execute(sql, params); });
}

} // namespace

int CBudgetCosts::Add(const CString& name, const CString& budget, const CString& actualCost,
                      const CString& amountPaid, const CString& category, const CCostPayer& payer)
{
    const CWritingRoutine routine;
    // A guest's name is not stored with the cost.
    std::string sql = "INSERT INTO Costs (Name, Budget, ActualCost, AmountPaid, CategoryID, PayerID";
    // The placeholders must match params: a guest gives six (Name through PayerID), and any other
    // payer gives seven, with PayerName appended below.
    sql += payer.m_IsGuest ? ") VALUES (?, ?, ?, ?, ?, ?)" : ", PayerName) VALUES (?, ?, ?, ?, ?, ?, ?)";
    CDbParams params = {name, budget, actualCost, amountPaid, category, payer.m_ID};
    if (!payer.m_IsGuest)
        params.emplace_back(payer.m_Name);
    std::int64_t id = -1;
    if (!RunPlanChange([&](CDbConnection& plan) { id = plan.ExecuteInsert(sql, params); }))
        return -1;
    return static_cast<int>(id);
}

bool CBudgetCosts::Edit(int id, const CString& name, const CString& budget, const CString& actualCost,
                        const CString& amountPaid, const CCostPayer& payer)
{
    const CWritingRoutine routine;
    std::string sql = "UPDATE Costs SET Name=?, Budget=?, ActualCost=?, AmountPaid=?, PayerID=?";
    CDbParams params = {name, budget, actualCost, amountPaid, payer.m_ID};
    // For a guest, PayerName is not touched, so a name stored earlier stays on the row. The id is
    // appended last to fill the WHERE placeholder.
    if (!payer.m_IsGuest) {
        sql += ", PayerName=?";
        params.emplace_back(payer.m_Name);
    }
    sql += " WHERE ID=?";
    params.emplace_back(id);
    return RunOne(sql, params);
}

bool CBudgetCosts::SetValue(int id, const char* column, int value)
{
    const CWritingRoutine routine;
    // Only the value and id are bound; the column name becomes part of the statement text.
    return RunOne(std::string("UPDATE Costs SET ") + column + "=? WHERE ID=?", {value, id});
}

bool CBudgetCosts::SetNote(int id, const CString& note)
{
    const CWritingRoutine routine;
    return RunOne("UPDATE Costs SET MyNotes=? WHERE ID=?", {note, id});
}

bool CBudgetCosts::Remove(int id, std::int64_t overallBudget)
{
    const CWritingRoutine routine;
    // If storing the total fails, the delete is rolled back with it, so the cost stays.
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("DELETE FROM Costs WHERE ID=?", {id});
        CBudgetSettings::StoreOverallIn(plan, overallBudget);
    });
}
