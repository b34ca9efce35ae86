// The planner as a user meets it: started for the first time under a
// virtual X server with fresh user folders, through the splash and the
// country question (Canada, chosen by keys) to the title screen, whose
// picture is kept, and closed by its close button; the country stays
// chosen for the next start.

#include "tests/support/CDesktop.h"

#include "data/CInstaller.h"
#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CFakeSite.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

TEST(PlannerEndToEnd, FirstStartReachesTheTitleScreenAndTheCloseButtonEndsTheProgram)
{
    CTempFolder home;
    CDesktopSession session;
    // Start returns a description of whatever the session lacks; an empty string means the desktop
    // is ready.
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();

    // The clock starts before the launch, so startUp includes process start-up.
    auto start = std::chrono::steady_clock::now();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));

    // A first run ends its start-up by asking for the wedding's country.
    std::string chooser = desktop.WaitForWindow("Welcome");
    ASSERT_FALSE(chooser.empty()) << "the country chooser did not show";
    double startUp = SecondsSince(start);
    // It has no close button: a click there leaves it open.
    desktop.Click(chooser, 480 - 16, 13);
    // Getting the same window id back shows that the click left the chooser open.
    ASSERT_EQ(desktop.WaitForWindow("Welcome"), chooser) << "the chooser closed without a country";
    // The artifacts folder is made before the first screenshot is written into it.
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);

    auto afterChooser = std::chrono::steady_clock::now();
    desktop.ChooseCountry(chooser);
    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    double toTitle = SecondsSince(afterChooser);
    // The two times are printed separately and recorded as one total in the test's properties.
    std::printf("start to the country question: %.2f s; from there to the title screen: %.2f s\n", startUp, toTitle);
    ::testing::Test::RecordProperty("start_to_title_seconds", std::to_string(startUp + toTitle));

    // Popups over the title screen are closed first, so the kept picture shows the screen itself.
    desktop.ClosePopupsOver(title);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-title-screen.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(title, 780 - 16, 13);
    // Exit code 0 within E2E_WAIT_MS means the close button ended the program normally.
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";

    // The country is remembered: stored, with the supplier directory's
    // default, and a second start asks no more.
    {
        // The plan and accounts databases are opened only after the planner has exited. The
        // block's end closes them before the second start.
        CDbConnection plan, accounts;
        plan.Open(CInstaller::DefaultInstallFolder().ToUtf8() + "/Database/Corvelle.mdb");
        accounts.Open(CInstaller::DefaultInstallFolder().ToUtf8() + "/Database/Accounts.mdb");
        CDbRecordset country, selection;
        country.Open(plan, "SELECT Value1 FROM Settings WHERE Name='Country'");
        ASSERT_FALSE(country.IsEOF());
        EXPECT_EQ(country.GetField("Value1").AsText(), "Canada");
        selection.Open(accounts, "SELECT DefaultCountrySelection FROM Settings");
        ASSERT_FALSE(selection.IsEOF());
        // The expected value is exactly as stored by the first start.
        EXPECT_EQ(selection.GetField("DefaultCountrySelection").AsInteger(), 2);
    }
    // The chooser is modal during start-up, so reaching the title screen directly shows the
    // country was not asked again.
    CChildProcess again;
    ASSERT_TRUE(session.StartPlanner(again));
    std::string second = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(second.empty()) << "the second start did not reach the title screen";
    // (the chooser, modal in start-up, would have kept the title screen away)
    desktop.ClosePopupsOver(second);
    desktop.Click(second, 780 - 16, 13);
    EXPECT_EQ(again.Wait(E2E_WAIT_MS), 0);
}

namespace {

// The first row's column of a query on one of the installed databases.
std::string DatabaseValue(const std::string& file, const char* sql, const char* column)
{
    // Each call opens and closes its own connection. It returns the named column of the first row,
    // or an empty string when the query finds none.
    CDbConnection connection;
    connection.Open(file);
    CDbRecordset rows;
    rows.Open(connection, sql);
    std::string value;
    if (!rows.IsEOF())
        value = rows.GetField(column).AsText();
    rows.Close();
    connection.Close();
    return value;
}

} // namespace

TEST(PlannerEndToEnd, AFirstStartFetchesTheDailyUpdateFromTheSite)
{
    CTempFolder home;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    // Each path served here gets the given reply; the site records every target requested, in
    // order.
    CFakeSite site; // writes its address where the planner reads it
    site.Serve("/Installed.php", "ok");
    site.Serve("/DBUpdateStats.php", "ok");
    site.Serve("/DBUpdateAds.php", CFakeSite::Records({{"1"}, {"12", "1", "Petals & Co", "Flowers"}}));
    site.Serve("/DBUpdateGeography.php",
               CFakeSite::Records({{"2026", "12", "14"}, {"Country", "6", "Ireland", "", "", "Yes", "2026", "12", "1"}}));
    site.Serve("/DBFeatureAds.php",
               CFakeSite::Records({{"2"},
                                   {"21", "", "GUESTS", "first.gif", "Y", "https://a.example", "Ireland", "1"},
                                   {"22", "", "BUDGET", "second.gif", "Y", "https://b.example", "Ireland", "1"}}));
    // The two image files named in the feature records are served so the planner can save them
    // under BannerImages.
    site.Serve("/Orvanta/Uploads/first.gif", "GIF89a first");
    site.Serve("/Orvanta/Uploads/second.gif", "GIF89a second");
    site.Serve("/images/cl.htm", "0.5#~");
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string title = desktop.OpenTitleScreen();
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(desktop.SaveScreen(std::string(ORVANTA_ARTIFACTS) + "/e2e-daily-update-title-screen.png"));
    desktop.Click(title, 780 - 16, 13);
    ASSERT_EQ(planner.Wait(E2E_WAIT_MS), 0);

    const std::vector<std::string> targets = site.Targets();
    // The size is checked first so that indexes 0 to 7 below are valid. Exactly 8 also means no
    // other request was made.
    ASSERT_EQ(targets.size(), 8u) << ::testing::PrintToString(targets);
    EXPECT_EQ(targets[0], "/Installed.php");
    // rfind with position 0 tests only whether the target begins with the prefix.
    EXPECT_EQ(targets[1].rfind("/DBUpdateStats.php?Stats=Spl", 0), 0u) << targets[1];
    EXPECT_NE(targets[1].find("EMIN0ETIT"), std::string::npos);
    // The prefix check above guarantees the target is longer than nine characters, so the last
    // nine can be taken.
    EXPECT_EQ(targets[1].substr(targets[1].size() - 9), "UQENDHERE");
    // All three update requests on a fresh install carry the same date.
    EXPECT_EQ(targets[2], "/DBUpdateAds.php?Year=2000&Month=1&Day=1");
    EXPECT_EQ(targets[3], "/DBUpdateGeography.php?Year=2000&Month=1&Day=1");
    EXPECT_EQ(targets[4], "/images/cl.htm");
    EXPECT_EQ(targets[5], "/DBFeatureAds.php?Year=2000&Month=1&Day=1");
    EXPECT_EQ(targets[6], "/Orvanta/Uploads/first.gif");
    EXPECT_EQ(targets[7], "/Orvanta/Uploads/second.gif");

    // The installed databases and banner images lie under the folder named by XDG_DATA_HOME.
    const std::string install = std::string(std::getenv("XDG_DATA_HOME")) + "/Orvanta";
    const std::string accounts = install + "/Database/Accounts.mdb";
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM FernleafAds WHERE AccountNumber=12", "CompanyDisplayName"),
              "Petals & Co");
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM Countries WHERE ID=6", "Name"), "Ireland");
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM FeatureFormAds WHERE LinkID=22", "FeatureForm"), "BUDGET");
    // The 14 matches the third field of the geography reply's first record.
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM Settings", "LastUpdatedDay"), "14");
    EXPECT_TRUE(std::filesystem::exists(install + "/BannerImages/first.gif"));
    EXPECT_TRUE(std::filesystem::exists(install + "/BannerImages/second.gif"));
    // A non-empty UniqueName shows the first start wrote a value into the plan's Settings.
    EXPECT_FALSE(DatabaseValue(install + "/Database/Corvelle.mdb", "SELECT * FROM Settings WHERE Name='UniqueName'",
                               "Value1")
                     .empty());
}
