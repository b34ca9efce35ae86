#include "plan/ListOrder.h"

#include "platform/db/CDbError.h"
#include "platform/db/CDbRecordset.h"

#include <string>
#include <utility>

namespace {

constexpr int kUnset = 9999;

int StoredIndex(CDbConnection& db, const char* table, int id)
{
    CDbRecordset row;
    row.Open(db, std::string("SELECT MyIndex FROM ") + table + " WHERE ID=?", {id});
    if (row.IsEOF())
        throw CDbError(std::string("the row is no longer in ") + table, 0);
    return static_cast<int>(row.GetField("MyIndex").AsInteger());
}

void StoreIndex(CDbConnection& db, const char* table, int id, int index)
{
    db.Execute(std::string("UPDATE ") + table + " SET MyIndex=? WHERE ID=?", {index, id});
}

} // namespace

int NextListIndex(CDbConnection& db, const char* table, UnsetIndex rule, const char* filter, const CDbParams& params)
{
    std::string sql = std::string("SELECT MyIndex FROM ") + table;
    if (filter)
        sql += std::string(" WHERE ") + filter;
    sql += " ORDER BY MyIndex DESC LIMIT 1";
    CDbRecordset last;
    last.Open(db, sql, params);
    if (last.IsEOF())
        return 0;
    const int highest = static_cast<int>(last.GetField("MyIndex").AsInteger());
    if (rule == UnsetIndex::None && highest == kUnset)
        return 0;
    return highest + 1;
}

void MoveInList(CDbConnection& db, const char* table, const std::vector<int>& ids, int index, int other, OrderTie tie)
{
    const int a = StoredIndex(db, table, ids.at(index));
    const int b = StoredIndex(db, table, ids.at(other));
    if (a == b && tie == OrderTie::Renumber) {
        std::vector<int> moved = ids;
        std::swap(moved[index], moved[other]);
        RenumberList(db, table, moved);
        return;
    }
    StoreIndex(db, table, ids[index], b);
    StoreIndex(db, table, ids[other], a);
}

void RenumberList(CDbConnection& db, const char* table, const std::vector<int>& ids)
{
    for (int k = 0; k < static_cast<int>(ids.size()); ++k)
        StoreIndex(db, table, ids[k], k);
}
