/*
 * Writes single plan settings, each inside its own plan change: a named setting's value, a date
 * stored as day, month and year values, or the Help row that marks the summary's help as shown.
 */
#include "plan/summary/CPlanSettings.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"

namespace {

// Runs one statement as a change on the connection passed in, with params bound to its ? marks in
// order.
bool RunOne(CDbConnection& connection, const char* sql, const CDbParams& params = {})
{
    return RunPlanChange(connection, [&](CDbConnection& db) { db.Execute(sql, params); });
}

} // namespace

bool CPlanSettings::StoreValue(const char* name, const CString& value)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) { CSettingsTable::SetValues(plan, name, {value}); });
}

bool CPlanSettings::StoreDate(const char* name, const CDate& date)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        CSettingsTable::SetValues(plan, name, CSettingsTable::DateValues(date.day, date.month, date.year));
    });
}

bool CPlanSettings::MarkSummaryHelpShown()
{
    const CWritingRoutine routine;
    // ShowHelp is stored as the text '2', and only the Summary form's SummaryHelp row is matched.
    return RunOne(g_MainConnection,
                  "UPDATE Help SET ShowHelp='2' WHERE FormName='Summary' AND HelpName='SummaryHelp'");
}
