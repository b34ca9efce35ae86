#include "data/OnceADay.h"

#include "platform/db/CWritingRoutine.h"

#include "data/CDateUtil.h"
#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"

#include <optional>

namespace {

// A statement that fails is logged and dropped, as the rest still commits.
template <class Statement>
void RunLogged(Statement statement)
{
    try {
        statement();
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
}

} // namespace

bool HasRunToday(CDbConnection& connection, const CString& keySuffix)
{
    const CWritingRoutine routine;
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
        std::vector<CSettingRow> rows;
        // A row that could not be read is not a missing row: nothing is
        // written then, so no second row appears.
        if (!CSettingsTable::Read(connection, keys[i], rows))
            return false;
        for (const CSettingRow& row : rows)
            stored[i] = row.m_Value1.ToInt();
        if (rows.empty()) {
            RunLogged([&] {
                CSettingsTable::AddRow(connection, "GENERAL", keys[i], {CString::Formatted("%i", today[i])});
            });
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
        RunLogged([&] { CSettingsTable::SetValues(connection, keys[i], {CString::Formatted("%i", today[i])}); });
    (void)transaction->TryCommit();
    return false;
}
