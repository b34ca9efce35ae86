#include "data/PlanIndexes.h"

#include "data/SchemaUpgrade.h"

#include <initializer_list>
#include <string>

namespace {

struct CPlanIndex {
    const char* tag; // the database it belongs to
    const char* table;
    std::initializer_list<const char*> columns; // each a column, " DESC" after it for a falling order
};

// The column a term of an index names.
std::string ColumnOf(const char* term)
{
    const std::string text(term);
    return text.substr(0, text.find(' '));
}

// Read by a column other than the row's ID, once per row of another list
// (or, for the adverts, once per advert a download stores; and by their
// service, each supplier search reading one of the directory's categories).
// The diet guests are read in their categories' order, and one category's
// again after a change: the index gives that order without a sort (the row's
// ID, last in the order, is part of every index). So are the documents, in
// their categories' order, the address book, by its service, and the two
// feed lists in either of their orders (most viewed or most recent first).
const CPlanIndex kIndexes[] = {
    {kMainDatabaseTag, "Costs", {"CategoryID"}},
    {kMainDatabaseTag, "SeatingPlanSeats", {"SeatTableID"}},
    {kMainDatabaseTag, "DietGuests", {"CategoryID", "MyIndex"}},
    {kMainDatabaseTag, "Documents", {"CatID", "MyIndex"}},
    {kMainDatabaseTag, "ServicesAddresses", {"ServiceType"}},
    {kMainDatabaseTag, "Articles", {"Views DESC"}},
    {kMainDatabaseTag, "Articles", {"DateAddedYear DESC", "DateAddedMonth DESC", "DateAddedDay DESC"}},
    {kMainDatabaseTag, "AllSeeingEyeEntries", {"Views DESC"}},
    {kMainDatabaseTag, "AllSeeingEyeEntries", {"DateAddedYear DESC", "DateAddedMonth DESC", "DateAddedDay DESC"}},
    {kAccountsDatabaseTag, "FernleafAds", {"AccountNumber"}},
    {kAccountsDatabaseTag, "FernleafAds", {"ServiceType"}},
};

bool ColumnsExist(CDbConnection& database, const CPlanIndex& index)
{
    for (const char* term : index.columns)
        if (!database.ColumnExists(index.table, ColumnOf(term)))
            return false;
    return true;
}

} // namespace

void CreatePlanIndexes(CDbConnection& database, const CString& tag)
{
    for (const CPlanIndex& index : kIndexes) {
        if (tag != index.tag || !ColumnsExist(database, index))
            continue;
        std::string name = std::string("IX_") + index.table;
        std::string columns;
        for (const char* term : index.columns) {
            name += '_';
            name += ColumnOf(term);
            if (!columns.empty())
                columns += ", ";
            columns += term;
        }
        database.Execute("CREATE INDEX IF NOT EXISTS " + name + " ON " + index.table + " (" + columns + ")");
    }
}
