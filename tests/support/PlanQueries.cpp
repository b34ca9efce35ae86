/*
 * SettingValue and CountRows query through the shared recordset routines of the open plan.
 * PlanRows opens a connection of its own to the plan file and returns the column of every row as
 * text.
 */
#include "PlanQueries.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"

CString SettingValue(const char* name, const char* column)
{
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, CString::Formatted("SELECT * FROM Settings WHERE Name='%s'", name));
    // A result that failed to open or has no rows gives the marker ("(none)" here, -1 in
    // CountRows) instead of a field read.
    if (!rows->IsOpen() || rows->IsEOF())
        return "(none)";
    // ReadFieldString takes no recordset, so this one is made current first.
    SetCurrentRecordset(rows);
    return ReadFieldString(column);
}

int CountRows(const char* table)
{
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, CString::Formatted("SELECT COUNT(*) AS N FROM %s", table));
    if (!rows->IsOpen() || rows->IsEOF())
        return -1;
    SetCurrentRecordset(rows);
    return ReadFieldInt("N");
}

std::vector<std::string> PlanRows(const std::string& plan, const std::string& sql, const std::string& column)
{
    CDbConnection connection;
    connection.Open(plan);
    CDbRecordset rows;
    rows.Open(connection, sql);
    std::vector<std::string> found;
    for (; !rows.IsEOF(); rows.MoveNext())
        found.push_back(rows.GetField(column).AsText());
    return found;
}
