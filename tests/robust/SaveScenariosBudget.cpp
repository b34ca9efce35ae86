// The budget's saves under the kill loop. The generator replaces the whole
// budget, so a cost or category change is either there or undone by a
// generator run that committed after it.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/budget/CBudgetCategories.h"
#include "plan/budget/CBudgetCosts.h"
#include "plan/budget/CDefaultBudget.h"

#include "platform/db/CDbRecordset.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The generator's total for change n: a step of 100 moves every large
// item's budget, so the catering item's tells which run wrote it.
int TotalOf(int n)
{
    return 100000 + 100 * n;
}

constexpr double CATERING_SHARE = 0.26666666;

// The change whose generator run wrote the budget; -1 for none.
int LatestGenerator(CDbConnection& plan)
{
    CDbRecordset row;
    row.Open(plan, "SELECT Budget FROM Costs WHERE Name='Catering costs' AND CategoryID='Reception'");
    if (row.IsEOF())
        return -1;
    const int budget = std::atoi(row.GetField("Budget").AsText().c_str());
    const int guess = static_cast<int>(std::lround((budget / CATERING_SHARE - TotalOf(0)) / 100.0));
    for (int n = guess - 1; n <= guess + 1; ++n)
        if (n >= 0 && CDefaultBudget::RoundHalfDown(TotalOf(n) * CATERING_SHARE) == budget)
            return n;
    return -2;
}

// The check of a cost or category change n: what it finds missing, unless
// a later generator run took the change away with the rest of the budget.
std::string UnlessRegenerated(CDbConnection& plan, int n, const std::string& missing)
{
    return missing.empty() || LatestGenerator(plan) > n ? "" : missing;
}

std::string Category(int n)
{
    return KillName(n, "Cat");
}

const CCostPayer MAIN_PAYER = {0, false, "Main Payer"};

// A category with costs for the change to work on; not acknowledged. The
// costs' ids, none when a write failed.
std::vector<int> PrepareCosts(int n, int costs)
{
    std::vector<int> ids;
    if (!CBudgetCategories::Add(Category(n), 0))
        return ids;
    for (int c = 0; c < costs; ++c) {
        int id = CBudgetCosts::Add(KillName(n, "Cost" + std::to_string(c)), "10", "5", "1", Category(n), MAIN_PAYER);
        if (id < 0)
            return {};
        ids.push_back(id);
    }
    return ids;
}

std::string Costs(CDbConnection& plan, const std::string& where, const CDbParams& params, long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM Costs WHERE " + where, params, expected);
}

std::string OrderOf(CDbConnection& plan, const std::string& name, int expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name=? AND OrderOf=?", {name, expected},
                       1);
}

CSaveScenarios::Add added(
    {
        {"generate the default budget", [](int n) { return CDefaultBudget::Write(TotalOf(n), true); },
         [](CDbConnection& plan, int n) -> std::string {
             int latest = LatestGenerator(plan);
             return latest >= n ? "" : "the budget is that of change " + std::to_string(latest) + "; ";
         }},
        {"add a cost",
         [](int n) {
             return CBudgetCategories::Add(Category(n), 0) &&
                    CBudgetCosts::Add(KillName(n, "Added"), "10", "5", "1", Category(n), MAIN_PAYER) > 0;
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n,
                                      Costs(plan, "Name=? AND CategoryID=?", {KillName(n, "Added"), Category(n)}, 1));
         }},
        {"edit a cost, its value and its note",
         [](int n) {
             std::vector<int> ids = PrepareCosts(n, 1);
             if (ids.empty())
                 return false;
             const int id = ids[0];
             return CBudgetCosts::Edit(id, KillName(n, "Edited"), "20", "7", "3", {9999, false, "Kill payer"}) &&
                    CBudgetCosts::SetValue(id, "ActualCost", 42) && CBudgetCosts::SetNote(id, "Kill note");
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n,
                                      Costs(plan,
                                            "Name=? AND Budget='20' AND ActualCost=42 AND PayerName='Kill payer' AND "
                                            "MyNotes='Kill note'",
                                            {KillName(n, "Edited")}, 1));
         }},
        {"delete a cost",
         [](int n) {
             std::vector<int> ids = PrepareCosts(n, 2);
             return !ids.empty() && CBudgetCosts::Remove(ids[0], 10);
         },
         [](CDbConnection& plan, int n) {
             return Costs(plan, "CategoryID=? AND Name=?", {Category(n), KillName(n, "Cost0")}, 0);
         }},
        {"rename a category with its costs",
         [](int n) {
             return !PrepareCosts(n, 2).empty() && CBudgetCategories::Rename(Category(n), KillName(n, "Renamed"));
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n, Costs(plan, "CategoryID=?", {KillName(n, "Renamed")}, 2));
         }},
        {"delete a category with its costs",
         [](int n) {
             std::vector<int> ids = PrepareCosts(n, 2);
             return !ids.empty() && CBudgetCategories::Remove(Category(n), ids, {}, 0);
         },
         [](CDbConnection& plan, int n) {
             return Costs(plan, "CategoryID=?", {Category(n)}, 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name=?", {Category(n)}, 0);
         }},
        {"move a category",
         [](int n) {
             const CString first = KillName(n, "First");
             const CString second = KillName(n, "Second");
             return CBudgetCategories::Add(first, 0) && CBudgetCategories::Add(second, 1) &&
                    CBudgetCategories::Renumber({second, first});
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n,
                                      OrderOf(plan, KillName(n, "First"), 1) + OrderOf(plan, KillName(n, "Second"), 0));
         }},
    },
    {
        // The generated budget is there whole or not at all (the costs other
        // scenarios add for their guests aside).
        [](CDbConnection& plan) -> std::string {
            long long categories =
                CountOf(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name NOT LIKE 'Kill %'");
            long long costs = CountOf(
                plan, "SELECT count(*) AS n FROM Costs WHERE CategoryID NOT LIKE 'Kill %' AND Name NOT LIKE 'Kill %'");
            bool shipped = categories == 0 && costs == 0;
            bool generated = categories == CDefaultBudget::CATEGORY_COUNT && costs == CDefaultBudget::ITEM_COUNT;
            if (shipped || generated)
                return "";
            return std::to_string(categories) + " categories with " + std::to_string(costs) + " costs; ";
        },
        // No cost is left under a category renamed or removed without it.
        [](CDbConnection& plan) -> std::string {
            long long orphans = CountOf(plan, "SELECT count(*) AS n FROM Costs WHERE CategoryID LIKE 'Kill %' AND "
                                              "CategoryID NOT IN (SELECT Name FROM CostCategories)");
            return orphans == 0 ? "" : std::to_string(orphans) + " costs without their category; ";
        },
        // A move renumbers both places or neither.
        [](CDbConnection& plan) -> std::string {
            long long same = CountOf(plan, "SELECT count(*) AS n FROM CostCategories a JOIN CostCategories b ON "
                                           "a.Name LIKE 'Kill First %' AND b.Name = 'Kill Second ' || "
                                           "substr(a.Name, 12) AND a.OrderOf = b.OrderOf");
            return same == 0 ? "" : std::to_string(same) + " moves half made; ";
        },
    });

} // namespace
