/*
 * Each routine holds a CWritingRoutine for its duration and runs one statement on
 * g_MainConnection. A failure is reported and turned into false instead of being raised.
 */
#include "data/CStartupSettings.h"

#include "platform/db/CWritingRoutine.h"

#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"

namespace {

// One statement of its own: false (logged) when it failed.
bool Store(const char* name, const std::vector<CString>& values)
{
    try {
        // SetValues only updates, so a missing row changes nothing and still gives true.
        CSettingsTable::SetValues(g_MainConnection, name, values);
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

} // namespace

bool CStartupSettings::RepairUnsetReminders()
{
    const CWritingRoutine routine;
    // Only items holding exactly 9999 change, so running this again alters nothing.
    return ExecuteSql(g_MainConnection, "UPDATE CheckListItems SET Reminder1=0 WHERE Reminder1=9999");
}

bool CStartupSettings::MarkTitleScreenEntered()
{
    const CWritingRoutine routine;
    return Store("TitleScreenEntered", {"1"});
}

bool CStartupSettings::MarkFeedbackAsked()
{
    const CWritingRoutine routine;
    return Store("Feedback", {"1"});
}

bool CStartupSettings::StorePlanStartDate(int day, int month, int year)
{
    const CWritingRoutine routine;
    // Day, month and year land in Value1 to Value3 as plain decimal text.
    return Store("WeddingPlanStartDate", CSettingsTable::DateValues(day, month, year));
}
