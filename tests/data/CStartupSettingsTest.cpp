// The settings the splash and the title screen keep as the planner starts,
// and the minutes-used counter: each changes its own row, and a write the
// plan refuses is answered false with the row as it was.

#include "data/CStartupSettings.h"
#include "data/UsageCounters.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string Read(const std::string& sql)
{
    CDbRecordset row;
    row.Open(g_MainConnection, sql);
    return row.IsEOF() ? "<none>" : row.GetField("v").AsText();
}

TEST(CStartupSettings, EachWriteChangesItsRowAndARefusedOneIsAnsweredFalse)
{
    CTestInstall install;
    FixtureExecute(g_MainConnection, "INSERT INTO CheckListItems (ItemName, Reminder1) VALUES ('Unset', 9999)");
    FixtureExecute(g_MainConnection, "INSERT INTO CheckListItems (ItemName, Reminder1) VALUES ('Set', 14)");
    // Each case names the table whose updates are refused, the write to try, a query giving the
    // checked value as v, and that value before and after; for example the Unset reminder of 9999
    // becomes 0 while the Set one stays 14, read as "9999,14" then "0,14".
    const struct {
        const char* table;
        std::function<bool()> write;
        std::string read;
        std::string before, after;
    } cases[] = {
        {"CheckListItems", CStartupSettings::RepairUnsetReminders,
         "SELECT group_concat(Reminder1) AS v FROM (SELECT Reminder1 FROM CheckListItems WHERE ItemName IN ('Unset', "
         "'Set') ORDER BY ItemName DESC)",
         "9999,14", "0,14"},
        {"Settings", CStartupSettings::MarkTitleScreenEntered,
         "SELECT Value1 AS v FROM Settings WHERE Name='TitleScreenEntered'", "9999", "1"},
        {"Settings", CStartupSettings::MarkFeedbackAsked, "SELECT Value1 AS v FROM Settings WHERE Name='Feedback'",
         "9999", "1"},
        {"Settings", [] { return CStartupSettings::StorePlanStartDate(3, 4, 2026); },
         "SELECT Value1 || '/' || Value2 || '/' || Value3 AS v FROM Settings WHERE Name='WeddingPlanStartDate'",
         "9999/9999/9999", "3/4/2026"},
    };
    for (const auto& c : cases) {
        // ASSERT, so a plan that does not start from the expected value stops the test.
        ASSERT_EQ(Read(c.read), c.before) << c.read;
        {
            // While refused is in scope, updates to the case's table are refused; leaving the
            // block ends that before the write is tried again.
            CRefusedWrite refused(g_MainConnection, "UPDATE", c.table);
            EXPECT_FALSE(c.write()) << c.read;
        }
        // The refused write must leave the value as it was.
        EXPECT_EQ(Read(c.read), c.before) << c.read;
        EXPECT_TRUE(c.write()) << c.read;
        EXPECT_EQ(Read(c.read), c.after) << c.read;
    }
}

TEST(CStartupSettings, EachMinuteOfUseAddsOne)
{
    CTestInstall install;
    // The counter is read as text and parsed, so two calls must raise it by exactly two.
    const std::string before = Read("SELECT MinutesUsed AS v FROM Hits");
    RecordMinuteUsed();
    RecordMinuteUsed();
    EXPECT_EQ(Read("SELECT MinutesUsed AS v FROM Hits"), std::to_string(std::stoi(before) + 2));
}

} // namespace
