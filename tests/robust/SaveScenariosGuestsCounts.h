#pragma once
// What the scenarios of the guest side (guests, diets, wedding party), the
// documents and catering share in their invariants and preparations.

#include "CSaveScenarios.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"

#include <string>
#include <vector>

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
