#pragma once
// The walks of a plan read routine. ForEachPlanRow: the rows of one query,
// each made current, go to the reader in turn; a failed read ends the walk,
// keeps what was read and is logged.

#include "data/DatabaseRoutines.h"

#include <vector>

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

// Appends one record per row of the statement, each made from the row by
// `make`. False when the read failed (logged); the records made before the
// failure stay.
template <class Record, class Make>
bool ReadPlanRows(const char* sql, const CDbParams& params, std::vector<Record>& records, Make make)
{
    try {
        CDbRecordset rows;
        rows.Open(g_MainConnection, sql, params);
        for (; !rows.IsEOF(); rows.MoveNext())
            records.push_back(make(static_cast<const CDbRecordset&>(rows)));
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}
