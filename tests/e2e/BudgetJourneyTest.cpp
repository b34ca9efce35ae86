// The budget as a user meets it: from the title screen through the budget
// tile, the view chooser and the first visit's introduction to the preset
// budget on the sheet, whose picture is kept.

#include "CDesktop.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

TEST(BudgetJourney, FromTheTitleScreenToTheBudget)
{
    CTempFolder home;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string title = desktop.OpenTitleScreen();
    ASSERT_FALSE(title.empty()) << "the title screen did not show";

    // The budget tile: the view is chosen once, before the budget first
    // opens. The chooser is centred over the screen area; "Finish" keeps
    // the four columns.
    desktop.Click(title, 398, 476);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    desktop.Click(title, 143 + 387 + 33, 47 + 419 + 11);

    // The first visit: the introduction builds the preset budget from 20000.
    std::string intro = desktop.WaitForWindow("Budget Planner");
    ASSERT_FALSE(intro.empty()) << "the introduction did not show";
    desktop.Click(intro, 343 + 78, 267 + 9);
    desktop.Type("20000");
    desktop.Click(intro, 445 + 26, 304 + 11);

    std::string budget = desktop.WaitForWindow("Orvanta: Budget");
    ASSERT_FALSE(budget.empty()) << "the budget screen did not show";
    desktop.ClosePopupsOver(budget); // the help notice
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-budget.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(budget, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}
