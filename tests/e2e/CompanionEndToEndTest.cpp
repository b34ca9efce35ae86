// The reminder companion as the planner starts it: with check-list items
// due in the plan, the planner starts the companion from its own folder,
// whose window shows the first reminder at the bottom right of the screen
// (picture kept) and marks it in the plan the planner has open; Escape ends
// it. Started by hand on a new day it shows again, and its close spot hides
// it while it keeps running.

#include "data/CompanionName.h"
#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "platform/shell/CNamedLock.h"
#include "tests/support/CDesktop.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string FirstFlag(int id)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT Reminder1Reminded FROM CheckListItems WHERE ID=" + std::to_string(id));
    return rs.IsEOF() ? std::string() : rs.GetField("Reminder1Reminded").text;
}

int AddDueItem(const char* name, const char* description, int daysAhead)
{
    CDate due = CDateUtil::AddDays(CDateUtil::TodayUtc(), daysAhead);
    return static_cast<int>(FixtureInsert(
        g_MainConnection,
        CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueYear, DateDueMonth, "
                           "DateDueDay, Reminder1) VALUES ('%s', '%s', %i, %i, %i, 7)",
                           name, description, due.year, due.month, due.day)));
}

} // namespace

TEST(CompanionEndToEnd, ThePlannerStartsTheCompanionWhichShowsAndMarksTheDueReminders)
{
    std::string missing = MissingDesktopTools();
    ASSERT_TRUE(missing.empty()) << missing;
    CTestInstall install;
    int first = AddDueItem("Confirm the florist", "Ring Petals and Stems to confirm the table flowers and the "
                                                  "bouquets for the bridesmaids.", 3);
    int second = AddDueItem("Collect the rings", "From the jeweller on the high street.", 6);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_FALSE(CNamedLock::IsHeldByAnother(kCompanionName));

    CChildProcess server;
    std::string display = StartXServer(server);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    CDesktop desktop(display);

    CChildProcess planner;
    ASSERT_TRUE(desktop.StartProgram(planner, ORVANTA_PLANNER));

    std::string reminder = desktop.WaitForWindow(kCompanionName);
    ASSERT_FALSE(reminder.empty()) << "the reminder window did not show";
    EXPECT_TRUE(CNamedLock::IsHeldByAnother(kCompanionName)) << "the running companion holds its lock";
    // Xvfb has no panels: the work area is the whole 1024 x 768 screen.
    CDesktop::CGeometry where = desktop.Geometry(reminder);
    EXPECT_EQ(where.x, 1024 - 320);
    EXPECT_EQ(where.y, 768 - 124);
    EXPECT_EQ(where.width, 300);
    EXPECT_EQ(where.height, 124);

    // The first message is marked as it is painted, while the planner has
    // the plan open; the second, never shown, is not.
    EXPECT_TRUE(WaitUntil([&] { return FirstFlag(first) == "Yes"; })) << "the shown reminder was not marked";
    EXPECT_EQ(FirstFlag(second), "No");
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-reminder-window.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    // Escape ends the companion; the planner runs on.
    desktop.Focus(reminder);
    desktop.Key("Escape");
    EXPECT_TRUE(WaitUntil([] { return !CNamedLock::IsHeldByAnother(kCompanionName); }))
        << "Escape did not end the companion";
    planner.Kill();

    // Started by hand on what is a new day for it, the companion shows the
    // reminder still due; the close spot hides the window and the companion
    // runs on.
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Name LIKE 'LastLocalUpdate%CheckList'");
    CChildProcess companion;
    ASSERT_TRUE(desktop.StartProgram(companion, ORVANTA_COMPANION));
    reminder = desktop.WaitForWindow(kCompanionName);
    ASSERT_FALSE(reminder.empty()) << "the companion started by hand did not show";
    EXPECT_TRUE(WaitUntil([&] { return FirstFlag(second) == "Yes"; }));
    desktop.Click(reminder, 288, 10);
    EXPECT_TRUE(WaitUntil([&] { return desktop.VisibleWindows(kCompanionName).empty(); }))
        << "the close spot did not hide the window";
    EXPECT_TRUE(CNamedLock::IsHeldByAnother(kCompanionName)) << "hidden, the companion still runs";
    EXPECT_EQ(companion.Wait(500), -1);
    companion.Kill();
}
