#pragma once
// Reads the rows of one query on the plan: each row, made current, goes to
// the reader in turn; a failed read ends the walk and keeps what was read.

#include "data/DatabaseRoutines.h"

template <class Reader>
void ForEachPlanRow(const CString& sql, Reader reader)
{
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, sql);
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            SetCurrentRecordset(rows);
            reader();
        }
    } catch (const CDbError&) {
    }
}
