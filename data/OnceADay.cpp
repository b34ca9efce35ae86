#include "data/OnceADay.h"

#include "platform/db/CWritingRoutine.h"

#include "data/CDateUtil.h"
#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"

CDailyRun RecordDailyRun(CDbConnection& connection, const CString& keySuffix)
{
    const CWritingRoutine routine;
    CDateTime now = CDateUtil::NowUtc();
    const CString keys[3] = {"LastLocalUpdateYear" + keySuffix, "LastLocalUpdateMonth" + keySuffix,
                             "LastLocalUpdateDay" + keySuffix};
    const int today[3] = {now.year, now.month, now.day};
    int stored[3] = {0, 0, 0};
    bool missing = false;
    // The three parts of the date are written together, in one commit: a
    // start cut short or a write refused never leaves half a date.
    try {
        CDbTransaction transaction(connection);
        for (int i = 0; i < 3; ++i) {
            std::vector<CSettingRow> rows;
            // A row that could not be read is not a missing row: nothing is
            // written then, so no second row appears.
            if (!CSettingsTable::Read(connection, keys[i], rows))
                return CDailyRun::NotRecorded;
            for (const CSettingRow& row : rows)
                stored[i] = row.m_Value1.ToInt();
            if (rows.empty()) {
                CSettingsTable::AddRow(connection, "GENERAL", keys[i], {CString::Formatted("%i", today[i])});
                missing = true;
            }
        }
        if (!missing && stored[0] == today[0] && stored[1] == today[1] && stored[2] == today[2])
            return CDailyRun::RanToday;
        if (!missing)
            for (int i = 2; i >= 0; --i)
                CSettingsTable::SetValues(connection, keys[i], {CString::Formatted("%i", today[i])});
        transaction.Commit();
        return CDailyRun::Recorded;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return CDailyRun::NotRecorded;
    }
}

bool HasRunToday(CDbConnection& connection, const CString& keySuffix)
{
    return RecordDailyRun(connection, keySuffix) == CDailyRun::RanToday;
}
