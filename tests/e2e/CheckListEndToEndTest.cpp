// The check list as a user first meets it: on a plan whose start-up asks
// nothing, the title screen's check-list tile, the wedding date left blank
// and confirmed, the default tasks kept; the screen's picture is kept and
// the plan holds the tasks, the provisional date and the visit's mark.

#include "CDesktop.h"

#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

TEST(CheckListEndToEnd, FirstVisitWithABlankDateFillsTheDefaultTasks)
{
    CTestInstall install;
    // Not a first run, and the country is known: start-up asks nothing.
    ASSERT_TRUE(ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'"));
    ASSERT_TRUE(ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"));
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));

    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    desktop.ClosePopupsOver(title);
    desktop.Click(title, 285, 394); // the check-list tile

    std::string checkList = desktop.WaitForWindow("Orvanta: Check List");
    ASSERT_FALSE(checkList.empty()) << "the check list did not show";
    std::string intro = desktop.WaitForWindow("Set Wedding Date");
    ASSERT_FALSE(intro.empty()) << "the first visit did not ask for the wedding date";
    desktop.Click(intro, 397, 274); // Accept, the date left blank
    std::string confirm = desktop.WaitForWindow("Confirm");
    ASSERT_FALSE(confirm.empty()) << "the blank date was not questioned";
    desktop.Click(confirm, 279, 264); // Yes

    std::string offer = desktop.WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    desktop.Click(offer, 104, 139); // Later
    desktop.ClosePopupsOver(checkList);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-check-list.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(checkList, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";

    g_MainConnection.Open(install.DatabaseFile("Corvelle.mdb"));
    EXPECT_EQ(CountRows("CheckListItems"), 61);
    EXPECT_EQ(SettingValue("CheckListEntered"), "1");
    CDate today = CDateUtil::TodayUtc();
    EXPECT_EQ(SettingValue("ProvisionalWeddingDate", "Value3").ToInt(), today.year + 1);
    EXPECT_EQ(SettingValue("WeddingDate"), "9999");
}
