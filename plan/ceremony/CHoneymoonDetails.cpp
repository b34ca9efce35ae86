/*
 * Saves the honeymoon's three settings in one plan change. WriteSetting adds or updates each named
 * row, depending on whether the settings table already holds a row of that name.
 */
#include "plan/ceremony/CHoneymoonDetails.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "data/CSettingsTable.h"

namespace {

// The named HONEYMOON setting takes the values (Value1, Value2... in order).
void WriteSetting(CDbConnection& plan, const char* name, const std::vector<CString>& values)
{
    // Checked per name, so a missing row is added under HONEYMOON while an existing one has its
    // values overwritten.
    if (CSettingsTable::Rows(plan, name).empty())
        CSettingsTable::AddRow(plan, "HONEYMOON", name, values);
    else
        CSettingsTable::SetValues(plan, name, values);
}

} // namespace

bool CHoneymoonDetails::Save(int startDay, int startMonth, int startYear, int duration, const CString& location)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        WriteSetting(plan, "HoneymoonStartDate", CSettingsTable::DateValues(startDay, startMonth, startYear));
        // The duration is stored as decimal text.
        WriteSetting(plan, "HoneymoonDuration", {CString::Formatted("%i", duration)});
        WriteSetting(plan, "HoneymoonLocation", {location});
    });
}
