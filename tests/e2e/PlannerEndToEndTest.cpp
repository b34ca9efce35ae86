// The planner as a user meets it: started for the first time under a
// virtual X server with fresh user folders, through the splash and the
// country question to the title screen, whose picture is kept, and closed
// by its close button.

#include "CDesktop.h"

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
    desktop.Click(chooser, 480 - 16, 13);

    auto afterChooser = std::chrono::steady_clock::now();
    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    double toTitle = SecondsSince(afterChooser);
    std::printf("start to the country question: %.2f s; from there to the title screen: %.2f s\n", startUp, toTitle);
    ::testing::Test::RecordProperty("start_to_title_seconds", std::to_string(startUp + toTitle));

    desktop.ClosePopupsOver(title);
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-title-screen.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(title, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}
