// The budget as a user meets it: from the title screen through the budget
// tile and the view chooser to the budget screen, whose picture is kept.

#include "tests/support/CDesktop.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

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

    // The budget tile: the view is chosen once, before the budget first opens.
    desktop.Click(title, 398, 476);
    std::string view = desktop.WaitForWindow("Budget View");
    ASSERT_FALSE(view.empty()) << "the view chooser did not show";
    desktop.Click(view, 247, 233);

    std::string budget = desktop.WaitForWindow("Orvanta: Budget");
    ASSERT_FALSE(budget.empty()) << "the budget screen did not show";
    desktop.ClosePopupsOver(budget);
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-budget.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(budget, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}
