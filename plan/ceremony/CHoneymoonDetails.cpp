#include "plan/ceremony/CHoneymoonDetails.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

#include <string>

namespace {

// The named HONEYMOON setting takes the values (Value1, Value2... in order).
void WriteSetting(CDbConnection& plan, const char* name, const CDbParams& values)
{
    CDbRecordset rows;
    rows.Open(plan, "SELECT Name FROM Settings WHERE Name=?", {name});
    const bool stored = !rows.IsEOF();
    rows.Close();
    std::string columns;
    std::string marks;
    std::string assignments;
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string column = "Value" + std::to_string(i + 1);
        columns += ", " + column;
        marks += ", ?";
        assignments += (i ? ", " : "") + column + "=?";
    }
    CDbParams params = values;
    params.emplace_back(name);
    if (stored) {
        plan.Execute("UPDATE Settings SET " + assignments + " WHERE Name=?", params);
        return;
    }
    params.pop_back();
    params.insert(params.begin(), CDbParam(name));
    plan.Execute("INSERT INTO Settings (Type, Name" + columns + ") VALUES ('HONEYMOON', ?" + marks + ")", params);
}

} // namespace

bool CHoneymoonDetails::Save(int startDay, int startMonth, int startYear, int duration, const CString& location)
{
    return RunPlanChange([&](CDbConnection& plan) {
        WriteSetting(plan, "HoneymoonStartDate",
                     {QuotedNumber(startDay), QuotedNumber(startMonth), QuotedNumber(startYear)});
        WriteSetting(plan, "HoneymoonDuration", {QuotedNumber(duration)});
        WriteSetting(plan, "HoneymoonLocation", {location});
    });
}
