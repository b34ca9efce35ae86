#pragma once
// Reads the rows of one query on the plan: each row, made current, goes to
// the reader in turn; a failed read ends the walk, keeps what was read and
// is logged.

#include "data/DatabaseRoutines.h"

template <class Reader>
void ForEachPlanRowOpened(bool (*open)(CDbRecordsetPtr&, const CString&, const CDbParams&), const CString& sql,
                          Reader reader)
{
    CDbRecordsetPtr rows = CreateRecordset();
    open(rows, sql, {});
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            SetCurrentRecordset(rows);
            reader();
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
    rows->Close();
}

template <class Reader>
void ForEachPlanRow(const CString& sql, Reader reader)
{
    ForEachPlanRowOpened(&OpenRecordset, sql, reader);
}

// The same for a long list, each row read from the file as the walk reaches
// it (see OpenForwardOnlyRecordset): the reader must write nothing.
template <class Reader>
void ForEachPlanRowAsItComes(const CString& sql, Reader reader)
{
    ForEachPlanRowOpened(&OpenForwardOnlyRecordset, sql, reader);
}
