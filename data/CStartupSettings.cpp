#include "data/CStartupSettings.h"

#include "data/DatabaseRoutines.h"

bool CStartupSettings::RepairUnsetReminders()
{
    return ExecuteSql(g_MainConnection, "UPDATE CheckListItems SET Reminder1=0 WHERE Reminder1=9999");
}

bool CStartupSettings::MarkTitleScreenEntered()
{
    return ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
}

bool CStartupSettings::MarkFeedbackAsked()
{
    return ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1=1 WHERE Name='Feedback'");
}

bool CStartupSettings::StorePlanStartDate(int day, int month, int year)
{
    return ExecuteSql(g_MainConnection,
                      "UPDATE Settings SET Value1=?, Value2=?, Value3=? WHERE Name='WeddingPlanStartDate'",
                      {QuotedNumber(day), QuotedNumber(month), QuotedNumber(year)});
}
