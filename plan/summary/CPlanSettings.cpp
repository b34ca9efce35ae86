#include "plan/summary/CPlanSettings.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

namespace {

bool RunOne(CDbConnection& connection, const CString& sql)
{
    return RunPlanChange(connection, [&](CDbConnection& db) { db.Execute(sql.ToUtf8()); });
}

} // namespace

bool CPlanSettings::StoreValue(const char* name, const CString& value)
{
    return RunOne(g_MainConnection,
                  CString::Formatted("UPDATE Settings SET Value1='%s' WHERE Name='%s'", EscapeQuotes(value), name));
}

bool CPlanSettings::StoreDate(const char* name, const CDate& date)
{
    return RunOne(g_MainConnection,
                  CString::Formatted("UPDATE Settings SET Value1='%i', Value2='%i', Value3='%i' WHERE Name='%s'",
                                     date.day, date.month, date.year, name));
}

bool CPlanSettings::MarkSummaryHelpShown()
{
    return RunOne(g_MainConnection,
                  "UPDATE Help SET ShowHelp='2' WHERE FormName='Summary' AND HelpName='SummaryHelp'");
}
