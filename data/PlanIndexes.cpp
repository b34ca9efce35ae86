#include "data/PlanIndexes.h"

#include <string>

namespace {

struct CPlanIndex {
    const char* table;
    const char* column;
};

// Read by a column other than the row's ID, once per row of another list.
constexpr CPlanIndex kIndexes[] = {
    {"Costs", "CategoryID"},
    {"SeatingPlanSeats", "SeatTableID"},
};

} // namespace

void CreatePlanIndexes(CDbConnection& plan)
{
    for (const CPlanIndex& index : kIndexes) {
        if (!plan.ColumnExists(index.table, index.column))
            continue;
        plan.Execute(std::string("CREATE INDEX IF NOT EXISTS IX_") + index.table + "_" + index.column + " ON " +
                     index.table + " (" + index.column + ")");
    }
}
