#include "data/CrashLog.h"

#include "data/DatabaseRoutines.h"

void WriteCrashLog(CString formName, CString description)
{
    int count = 0;
    CString history1;
    CString lastDescription;
    CString form = EscapeQuotes(formName);

    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, CString::Formatted("SELECT * FROM CrashLog WHERE CrashForm='%s'", form));
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        count = ReadFieldInt("NumCrashes");
        history1 = ReadFieldString("History1");
        lastDescription = ReadFieldString("LastDescription");
    }
    rs->Close();

    // The descriptions shift down one place; the oldest is dropped.
    ExecuteSql(g_MainConnection,
               CString::Formatted("UPDATE CrashLog SET NumCrashes=%i, LastDescription='%s', History1='%s', "
                                  "History2='%s' WHERE CrashForm='%s'",
                                  count + 1, EscapeQuotes(description), EscapeQuotes(lastDescription),
                                  EscapeQuotes(history1), form));
}
