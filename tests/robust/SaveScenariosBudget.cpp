// The budget's saves under the kill loop.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "budget/CDefaultBudget.h"
#include "platform/db/CDbRecordset.h"

#include <cstdlib>

namespace {

// The generator's total for change n.
int TotalOf(int n)
{
    return 1000 + n;
}

CSaveScenarios::Add added(
    {
        {"generate the default budget", [](int n) { return GenerateBudget(TotalOf(n)); },
         // The stored total is that of this run or of a later one that
         // committed before the kill.
         [](CDbConnection& plan, int n) -> std::string {
             CDbRecordset total;
             total.Open(plan, "SELECT Value1 FROM Settings WHERE Name='OverallBudget'");
             if (total.IsEOF())
                 return "no overall budget; ";
             int stored = std::atoi(total.GetField("Value1").AsText().c_str());
             return stored >= TotalOf(n) ? "" : "overall budget " + std::to_string(stored) + "; ";
         }},
    },
    {
        // The budget is the shipped empty one or one whole generator run
        // (the costs other scenarios add for their guests aside).
        [](CDbConnection& plan) -> std::string {
            long long categories = CountOf(plan, "SELECT count(*) AS n FROM CostCategories");
            long long costs = CountOf(plan, "SELECT count(*) AS n FROM Costs WHERE Name NOT LIKE 'Kill %'");
            bool shipped = categories == 0 && costs == 0;
            bool generated = categories == CDefaultBudget::CATEGORY_COUNT && costs == CDefaultBudget::ITEM_COUNT;
            if (shipped || generated)
                return "";
            return std::to_string(categories) + " categories with " + std::to_string(costs) + " costs; ";
        },
    });

} // namespace
