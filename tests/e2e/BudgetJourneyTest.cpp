// The budget as a user meets it: from the title screen through the budget
// tile, the view chooser and the first visit's introduction to the preset
// budget on the sheet, whose picture is kept.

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

    // The budget tile: the view is chosen once, before the budget first
    // opens. The chooser is centred over the screen area; "Finish" keeps
    // the four columns.
    ASSERT_TRUE(desktop.Click(title, 398, 476));
    const std::string chooser = desktop.WaitForPopupOver(title);
    ASSERT_FALSE(chooser.empty()) << "the view chooser did not show";
    ASSERT_TRUE(desktop.Click(chooser, 387 + 33, 419 + 11));
    ASSERT_TRUE(desktop.WaitForWindowGone(chooser)) << "the view chooser stayed";

    // The first visit: the introduction builds the preset budget from 20000.
    std::string intro = desktop.WaitForWindow("Budget Planner");
    ASSERT_FALSE(intro.empty()) << "the introduction did not show";
    desktop.Click(intro, 343 + 78, 267 + 9);
    desktop.Type("20000");
    desktop.Click(intro, 445 + 26, 304 + 11);
    ASSERT_TRUE(desktop.WaitForWindowGone(intro)) << "the introduction stayed";

    std::string budget = desktop.WaitForWindow("Orvanta: Budget");
    ASSERT_FALSE(budget.empty()) << "the budget screen did not show";
    ASSERT_TRUE(desktop.CloseNoticeOver(budget)) << "the first visit's help notice did not come and go";

    // A category of one's own, "Extras", with "Fireworks" at 150.
    desktop.Click(budget, 92 + 42 + 11, 13);
    std::string category = desktop.WaitForWindow("Add Category");
    ASSERT_FALSE(category.empty()) << "the add-category popup did not show";
    desktop.TypeLine(category, "Extras"); // Enter accepts
    ASSERT_TRUE(desktop.WaitForWindowGone(category)) << "the add-category popup stayed";
    desktop.Click(budget, 118 + 42 + 13, 13);
    std::string cost = desktop.WaitForWindow("Add Cost");
    ASSERT_FALSE(cost.empty()) << "the add-cost popup did not show";
    desktop.Focus(cost);
    desktop.Type("Fireworks");
    desktop.Key("Tab"); // on to "Budget"
    desktop.Key("End");
    desktop.Key("BackSpace");
    desktop.Type("150");
    desktop.Key("Return");
    ASSERT_TRUE(desktop.WaitForWindowGone(cost)) << "the add-cost popup stayed";

    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-budget.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    // Printed without a printer: a PDF in the documents folder.
    desktop.Click(budget, 485 + 42 + 11, 13);
    const std::string pdf = home.Path() + "/Documents/Orvanta - Budget.pdf";
    ASSERT_TRUE(WaitUntil([&pdf] { return std::filesystem::exists(pdf); })) << pdf;
    EXPECT_TRUE(desktop.CloseNoticeOver(budget)) << "no notice named the file";
    const std::string text = CChildProcess::Capture({"pdftotext", "-layout", pdf, "-"}, {}, E2E_WAIT_MS);
    for (const char* expected : {"Wedding Budget", "Extras", "Fireworks", "150"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;

    desktop.Click(budget, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}
