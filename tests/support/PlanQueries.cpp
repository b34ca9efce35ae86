#include "PlanQueries.h"

#include "data/DatabaseRoutines.h"

CString SettingValue(const char* name, const char* column)
{
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, CString::Formatted("SELECT * FROM Settings WHERE Name='%s'", name));
    if (!rows->IsOpen() || rows->IsEOF())
        return "(none)";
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
