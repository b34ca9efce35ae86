#include "plan/online/StoredRows.h"

#include "platform/db/CDbRecordset.h"

bool RowExists(CDbConnection& db, const CString& sql)
{
    CDbRecordset rows;
    rows.Open(db, sql.ToUtf8());
    return !rows.IsEOF();
}
