#include "data/PlanIndexes.h"

#include "data/SchemaUpgrade.h"

#include <string>

namespace {

struct CPlanIndex {
    const char* tag; // the database it belongs to
    const char* table;
    const char* column;
};

// Read by a column other than the row's ID, once per row of another list
// (or, for the adverts, once per advert a download stores; and by their
// service, each supplier search reading one of the directory's categories).
constexpr CPlanIndex kIndexes[] = {
    {kMainDatabaseTag, "Costs", "CategoryID"},
    {kMainDatabaseTag, "SeatingPlanSeats", "SeatTableID"},
    {kAccountsDatabaseTag, "FernleafAds", "AccountNumber"},
    {kAccountsDatabaseTag, "FernleafAds", "ServiceType"},
};

} // namespace

void CreatePlanIndexes(CDbConnection& database, const CString& tag)
{
    for (const CPlanIndex& index : kIndexes) {
        if (tag != index.tag || !database.ColumnExists(index.table, index.column))
            continue;
        database.Execute(std::string("CREATE INDEX IF NOT EXISTS IX_") + index.table + "_" + index.column + " ON " +
                         index.table + " (" + index.column + ")");
    }
}
