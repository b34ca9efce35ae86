#include "plan/ListOrder.h"

#include "platform/db/CDbError.h"
#include "platform/db/CDbRecordset.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kUnset = 9999;

// A row of a list as read: its key and its stored place.
struct CListRow {
    CDbValue m_Key;
    std::int64_t m_Place;
};

std::vector<CListRow> ReadRows(CDbConnection& db, const CStoredList& list)
{
    // The whole row, as the screens select it, so ties come out as they do there.
    std::string sql = std::string("SELECT * FROM ") + list.m_Table;
    if (list.m_Filter)
        sql += std::string(" WHERE ") + list.m_Filter;
    sql += std::string(" ORDER BY ") + list.m_OrderBy;
    CDbRecordset rows;
    rows.Open(db, sql, list.m_FilterParams);
    std::vector<CListRow> read;
    for (; !rows.IsEOF(); rows.MoveNext())
        read.push_back({rows.GetField(list.m_Key), rows.GetField(list.m_Place).AsInteger()});
    return read;
}

// A stored key bound again as it was read: a number as a number, text as text.
CDbParam Bound(const CDbValue& value)
{
    if (value.type == CDbValue::Integer)
        return CDbParam(static_cast<long long>(value.integer));
    if (value.type == CDbValue::Text)
        return CDbParam(value.text);
    return CDbParam(nullptr);
}

bool SameKey(const CDbValue& stored, const CDbParam& key)
{
    if (stored.type != key.type)
        return false;
    if (stored.type == CDbValue::Integer)
        return stored.integer == key.integer;
    return stored.type == CDbValue::Text && stored.text == key.text;
}

void StorePlace(CDbConnection& db, const CStoredList& list, const CDbValue& key, std::int64_t place)
{
    db.Execute(std::string("UPDATE ") + list.m_Table + " SET " + list.m_Place + "=? WHERE " + list.m_Key + "=?",
               {static_cast<long long>(place), Bound(key)});
}

void NumberInOrder(CDbConnection& db, const CStoredList& list, const std::vector<CListRow>& rows)
{
    for (size_t k = 0; k < rows.size(); ++k)
        StorePlace(db, list, rows[k].m_Key, static_cast<std::int64_t>(k));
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

namespace {

std::ptrdiff_t IndexOfKey(const std::vector<CListRow>& rows, const CDbParam& key)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const CListRow& row) { return SameKey(row.m_Key, key); });
    return found == rows.end() ? -1 : found - rows.begin();
}

// The row at index and its neighbour at other exchange places, or the list
// is numbered afresh in its new order, the row on the step's side of the
// neighbour, as the rule says.
void MoveRow(CDbConnection& db, const CStoredList& list, std::vector<CListRow>& rows, size_t index, size_t other,
             int step, MoveRule rule)
{
    CListRow& a = rows[index];
    CListRow& b = rows[other];
    const bool renumber = rule == MoveRule::RenumberAll || (rule == MoveRule::RenumberOnTie && a.m_Place == b.m_Place);
    if (renumber) {
        if ((step > 0) == (other > index))
            std::swap(a, b);
        NumberInOrder(db, list, rows);
        return;
    }
    StorePlace(db, list, a.m_Key, b.m_Place);
    StorePlace(db, list, b.m_Key, a.m_Place);
}

// The row at index moves one place up (step -1) or down (+1) past the row
// at other, in the rows as read. False, with nothing written, when either is
// missing (-1 or past the end), the two do not stand side by side, or they
// stand on distinct places the other way round than the step says: then the
// screen that asked was changed behind. Only a tie may be read in another
// order than shown.
bool MoveBeside(CDbConnection& db, const CStoredList& list, std::vector<CListRow>& rows, std::ptrdiff_t index,
                std::ptrdiff_t other, int step, MoveRule rule)
{
    const auto count = static_cast<std::ptrdiff_t>(rows.size());
    if (index < 0 || other < 0 || index >= count || other >= count || (other - index != 1 && index - other != 1))
        return false;
    const auto at = static_cast<size_t>(index);
    const auto neighbour = static_cast<size_t>(other);
    if (other - index != step && rows[at].m_Place != rows[neighbour].m_Place)
        return false;
    MoveRow(db, list, rows, at, neighbour, step, rule);
    return true;
}

} // namespace

bool MoveInList(CDbConnection& db, const CStoredList& list, const CDbParam& key, int step, MoveRule rule)
{
    std::vector<CListRow> rows = ReadRows(db, list);
    const std::ptrdiff_t index = IndexOfKey(rows, key);
    return MoveBeside(db, list, rows, index, index < 0 ? -1 : index + step, step, rule);
}

bool MovePast(CDbConnection& db, const CStoredList& list, const CDbParam& key, const CDbParam& neighbour, int step,
              MoveRule rule)
{
    std::vector<CListRow> rows = ReadRows(db, list);
    return MoveBeside(db, list, rows, IndexOfKey(rows, key), IndexOfKey(rows, neighbour), step, rule);
}

void MoveStoredRow(CDbConnection& db, const CStoredList& list, const CDbParam& key, int step, MoveRule rule)
{
    if (!MoveInList(db, list, key, step, rule))
        throw CDbError(std::string("the row cannot move that way in ") + list.m_Table, 0);
}

void RenumberList(CDbConnection& db, const CStoredList& list)
{
    NumberInOrder(db, list, ReadRows(db, list));
}

void DeleteFromList(CDbConnection& db, const CStoredList& list, const CDbParam& key)
{
    db.Execute(std::string("DELETE FROM ") + list.m_Table + " WHERE " + list.m_Key + "=?", {key});
    RenumberList(db, list);
}

void DeleteWithChildren(CDbConnection& db, const CStoredList& list, const CDbParam& key,
                        const CListChildren& children)
{
    db.Execute(std::string("DELETE FROM ") + children.m_Table + " WHERE " + children.m_ParentColumn + "=?", {key});
    DeleteFromList(db, list, key);
}
