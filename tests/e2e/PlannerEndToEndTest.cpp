// The planner as a user meets it: started for the first time under a
// virtual X server with fresh user folders, through the splash and the
// country question (Canada, chosen by keys) to the title screen, whose
// picture is kept, and closed by its close button; the country stays
// chosen for the next start.

#include "CDesktop.h"

#include "data/CInstaller.h"
#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

TEST(PlannerEndToEnd, FirstStartReachesTheTitleScreenAndTheCloseButtonEndsTheProgram)
{
    CTempFolder home;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();

    auto start = std::chrono::steady_clock::now();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));

    // A first run ends its start-up by asking for the wedding's country.
    std::string chooser = desktop.WaitForWindow("Welcome");
    ASSERT_FALSE(chooser.empty()) << "the country chooser did not show";
    double startUp = SecondsSince(start);
    // It has no close button: a click there leaves it open.
    desktop.Click(chooser, 480 - 16, 13);
    ASSERT_EQ(desktop.WaitForWindow("Welcome"), chooser) << "the chooser closed without a country";
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);

    auto afterChooser = std::chrono::steady_clock::now();
    desktop.ChooseCountry(chooser);
    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    double toTitle = SecondsSince(afterChooser);
    std::printf("start to the country question: %.2f s; from there to the title screen: %.2f s\n", startUp, toTitle);
    ::testing::Test::RecordProperty("start_to_title_seconds", std::to_string(startUp + toTitle));

    desktop.ClosePopupsOver(title);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-title-screen.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(title, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";

    // The country is remembered: stored, with the supplier directory's
    // default, and a second start asks no more.
    {
        CDbConnection plan, accounts;
        plan.Open(CInstaller::DefaultInstallFolder().ToUtf8() + "/Database/Corvelle.mdb");
        accounts.Open(CInstaller::DefaultInstallFolder().ToUtf8() + "/Database/Accounts.mdb");
        CDbRecordset country, selection;
        country.Open(plan, "SELECT Value1 FROM Settings WHERE Name='Country'");
        ASSERT_FALSE(country.IsEOF());
        EXPECT_EQ(country.GetField("Value1").AsText(), "Canada");
        selection.Open(accounts, "SELECT DefaultCountrySelection FROM Settings");
        ASSERT_FALSE(selection.IsEOF());
        EXPECT_EQ(selection.GetField("DefaultCountrySelection").AsInteger(), 2);
    }
    CChildProcess again;
    ASSERT_TRUE(session.StartPlanner(again));
    std::string second = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(second.empty()) << "the second start did not reach the title screen";
    // (the chooser, modal in start-up, would have kept the title screen away)
    desktop.ClosePopupsOver(second);
    desktop.Click(second, 780 - 16, 13);
    EXPECT_EQ(again.Wait(E2E_WAIT_MS), 0);
}
