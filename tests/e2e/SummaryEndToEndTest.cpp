// The summary sheet as a user meets it: from the title screen's overview
// tile, the first visit's notice closed, the wedding's location set by its
// pencil (with an apostrophe); the picture is kept and the plan holds the
// location.

#include "tests/support/CDesktop.h"

#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(SummaryEndToEnd, TheWeddingLocationIsSetByItsPencil)
{
    CTestInstall install;
    for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                            "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"})
        ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql;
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
    desktop.Click(title, 78, 93); // the overview tile
    std::string summary = desktop.WaitForWindow("Orvanta: Summary");
    ASSERT_FALSE(summary.empty()) << "the summary did not show";
    ASSERT_TRUE(desktop.CloseNoticeOver(summary)) << "the first visit's notice did not come and go";

    ASSERT_TRUE(desktop.Click(summary, 200, 180)); // the wedding location's pencil line
    std::string popup = desktop.WaitForWindow("Set Wedding Location");
    ASSERT_FALSE(popup.empty()) << "the location popup did not show";
    ASSERT_TRUE(desktop.Click(popup, 150, 103));
    desktop.Focus(popup);
    desktop.Type("St Mary's Church");
    ASSERT_TRUE(desktop.Click(popup, 386 - 162 + 33, 166 - 40 + 11)); // Accept
    ASSERT_TRUE(desktop.WaitForWindowGone(popup)) << "the location popup stayed open";
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-summary.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(summary, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
    g_MainConnection.Open(install.DatabaseFile("Corvelle.mdb"));
    EXPECT_EQ(SettingValue("ServiceLocation"), "St Mary's Church");
}
