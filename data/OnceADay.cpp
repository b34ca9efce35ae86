#include "data/OnceADay.h"

#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"

#include <optional>

bool HasRunToday(CDbConnection& connection, const CString& keySuffix)
{
    CDateTime now = CDateUtil::NowUtc();
    const CString keys[3] = {"LastLocalUpdateYear" + keySuffix, "LastLocalUpdateMonth" + keySuffix,
                             "LastLocalUpdateDay" + keySuffix};
    const int today[3] = {now.year, now.month, now.day};
    int stored[3] = {0, 0, 0};
    bool inserted = false;

    // The three parts of the date are written together, in one commit: a
    // start cut short never leaves half a date.
    std::optional<CDbTransaction> transaction;
    try {
        transaction.emplace(connection);
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        bool seen = false;
        CDbRecordsetPtr rs = CreateRecordset();
        // A row that could not be read is not a missing row: nothing is
        // written then, so no second row appears.
        if (!OpenRecordsetOn(connection, rs, "SELECT * FROM Settings WHERE Name=?", {keys[i]}))
            return false;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            SetCurrentRecordset(rs);
            seen = true;
            stored[i] = ReadFieldString("Value1").ToInt();
        }
        rs->Close();
        if (!seen) {
            ExecuteSql(connection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', ?, ?)",
                       {keys[i], QuotedNumber(today[i])});
            inserted = true;
        }
    }
    if (inserted) {
        (void)transaction->TryCommit();
        return false;
    }
    if (stored[0] == today[0] && stored[1] == today[1] && stored[2] == today[2])
        return true;
    for (int i = 2; i >= 0; --i)
        ExecuteSql(connection, "UPDATE Settings Set Value1=? WHERE Name=?", {today[i], keys[i]});
    (void)transaction->TryCommit();
    return false;
}
