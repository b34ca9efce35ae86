#pragma once
// What the scenarios of the guest side (guests, diets, wedding party) share
// in their invariants and preparations.

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"

#include <string>
#include <vector>

// "" when no row breaks the rule, else the count and what they are.
inline std::string Faults(long long count, const std::string& what)
{
    return count == 0 ? "" : std::to_string(count) + " " + what + "; ";
}

// The ids a "SELECT ID ..." gives, in its order.
inline std::vector<int> StoredIds(CDbConnection& plan, const std::string& sql)
{
    std::vector<int> ids;
    CDbRecordset rows;
    rows.Open(plan, sql);
    for (; !rows.IsEOF(); rows.MoveNext())
        ids.push_back(static_cast<int>(rows.GetField("ID").AsInteger()));
    return ids;
}
