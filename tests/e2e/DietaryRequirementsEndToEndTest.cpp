// The dietary requirements as a user reaches them: through the reception
// menu and the catering screen's tab; the first-use help is closed, Jane
// Sample is filed under "Vegetarians" with the guests popup, and the
// picture kept.

#include "data/DatabaseRoutines.h"
#include "tests/e2e/CCateringRoute.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DietaryRequirementsEndToEnd, TheCateringTabLeadsToTheDietsAndAGuestIsFiled)
{
    CTestInstall install;
    // Jane Sample is the plan's only guest, so she is the first row of the popup's left list.
    ASSERT_TRUE(FixtureSql(g_MainConnection, "DELETE FROM Guests WHERE FirstName<>'Jane' OR LastName<>'Sample'"));
    FixtureSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='Catering'");

    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string failure;
    std::string catering = OpenCateringScreen(desktop, failure);
    ASSERT_FALSE(catering.empty()) << failure;
    desktop.Click(catering, 200, 85); // the tab "Dietary Requirements"
    std::string diets = desktop.WaitForWindow("Orvanta: Dietary Requirements");
    ASSERT_FALSE(diets.empty()) << "the dietary requirements did not show";
    ASSERT_TRUE(desktop.CloseNoticeOver(diets)) << "the first-use help did not come and go";

    desktop.Click(diets, 200, 110);     // "Vegetarians", the first category
    desktop.Click(diets, 105 + 42 + 11, 13); // "Add or remove guests from this dietary category"
    std::string popup = desktop.WaitForWindow("Add DietGuest");
    ASSERT_FALSE(popup.empty()) << "the guests popup did not show";
    desktop.Click(popup, 100, 178); // Jane Sample
    const CWndImage before = desktop.Grab(popup);
    desktop.Click(popup, 290, 277); // the right-pointing arrow
    EXPECT_TRUE(desktop.WaitForPixels(popup, [&before](const CWndImage& now) {
        return DifferingPixels(before, now, CRect(310, 150, now.Width() - 20, 260)) > 30;
    })) << "Jane did not move to the category's list";
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string chooser = std::string(ORVANTA_ARTIFACTS) + "/e2e-dietary-guests-popup.png";
    EXPECT_TRUE(desktop.SaveScreen(chooser)) << chooser;
    desktop.Click(popup, 585 - 20 - 142 + 33, 478 - 14 - 26 + 11); // "Accept"
    ASSERT_TRUE(desktop.WaitForWindowGone(popup)) << "the guests popup stayed";
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-dietary-requirements.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
    planner.Kill();

    CDbRecordset rows;
    rows.Open(g_MainConnection,
              "SELECT DietGuests.GuestName FROM DietGuests JOIN DietaryCategories ON DietaryCategories.ID = "
              "DietGuests.CategoryID WHERE DietaryCategories.Title='Vegetarians'");
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(ReadFieldString(rows, "GuestName"), "Jane Sample");
}
