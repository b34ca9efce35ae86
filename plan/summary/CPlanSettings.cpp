#include "plan/summary/CPlanSettings.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

namespace {

bool RunOne(CDbConnection& connection, const char* sql, const CDbParams& params = {})
{
    return RunPlanChange(connection, [&](CDbConnection& db) { db.Execute(sql, params); });
}

} // namespace

bool CPlanSettings::StoreValue(const char* name, const CString& value)
{
    return RunOne(g_MainConnection, "UPDATE Settings SET Value1=? WHERE Name=?", {value, name});
}

bool CPlanSettings::StoreDate(const char* name, const CDate& date)
{
    return RunOne(g_MainConnection, "UPDATE Settings SET Value1=?, Value2=?, Value3=? WHERE Name=?",
                  {QuotedNumber(date.day), QuotedNumber(date.month), QuotedNumber(date.year), name});
}

bool CPlanSettings::MarkSummaryHelpShown()
{
    return RunOne(g_MainConnection,
                  "UPDATE Help SET ShowHelp='2' WHERE FormName='Summary' AND HelpName='SummaryHelp'");
}
