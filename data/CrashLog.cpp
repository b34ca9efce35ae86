/*
 * Updates the form's CrashLog row. The count and the last two descriptions are read, the count
 * goes up by one, and the new description goes in front. A form without a row reads nothing, and
 * the update then changes no row.
 */
#include "data/CrashLog.h"

#include "platform/db/CWritingRoutine.h"

#include "data/DatabaseRoutines.h"

bool WriteCrashLog(CString formName, CString description)
{
    const CWritingRoutine routine;
    int count = 0;
    CString history1;
    CString lastDescription;

    CDbRecordsetPtr rs = CreateRecordset();
    // A failed query is reported by OpenRecordset and gives false before anything is written.
    if (!OpenRecordset(rs, "SELECT * FROM CrashLog WHERE CrashForm=?", {formName}))
        return false;
    // With several rows for the form, the values of the last row read are used.
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        count = ReadFieldInt("NumCrashes");
        history1 = ReadFieldString("History1");
        lastDescription = ReadFieldString("LastDescription");
    }
    rs->Close();

    // The descriptions shift down one place; the oldest is dropped.
    return ExecuteSql(g_MainConnection,
                      "UPDATE CrashLog SET NumCrashes=?, LastDescription=?, History1=?, History2=? WHERE CrashForm=?",
                      {count + 1, description, lastDescription, history1, formName});
}
