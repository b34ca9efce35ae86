/*
 * Opens the query and reports whether its first read found a row.
 */
#include "plan/online/StoredRows.h"

#include "platform/db/CDbRecordset.h"

bool RowExists(CDbConnection& db, const std::string& sql, const CDbParams& params)
{
    CDbRecordset rows;
    rows.Open(db, sql, params);
    return !rows.IsEOF();
}
