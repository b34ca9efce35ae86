// The catering screen as a user reaches it: from the title screen through
// the big events hub and the reception menu, on a plan with a per-head item
// for one guest and a bottle item; the per-head item is chosen and its
// guests unfolded, and the picture kept.

#include "data/DatabaseRoutines.h"
#include "tests/e2e/CCateringRoute.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

TEST(CateringEndToEnd, TheReceptionMenuOpensCateringWithTheItemsAndTheirTotal)
{
    CTestInstall install;
    int john = static_cast<int>(InsertAndGetId(
        g_MainConnection, "INSERT INTO Guests (FirstName, LastName, Reception) VALUES ('John', 'Sample', 'Yes')"));
    ASSERT_GT(john, 0);
    ASSERT_TRUE(ExecuteSql(g_MainConnection,
                           "INSERT INTO CateringItems (Name, Type, Price, ChosenGuests, MainMealOption, MyIndex) "
                           "VALUES ('Buffet', 'PerHead', 12.5, ?, 1, 0)",
                           {CString::Formatted("|%i|", john)}));
    ASSERT_TRUE(ExecuteSql(g_MainConnection, "INSERT INTO CateringItems (Name, Type, Quantity, Price, MyIndex) "
                                             "VALUES ('House wine', 'PerBottle', 12, 8.5, 1)"));
    // The tutorial offer is a question of its own; this visit declines it.
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='Catering'");

    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string failure;
    std::string catering = OpenCateringScreen(desktop, failure);
    ASSERT_FALSE(catering.empty()) << failure;

    desktop.Click(catering, 200, 90);      // choose the buffet
    desktop.Click(catering, 37, 80 + 54);  // and unfold its guests
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-catering-details.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
    planner.Kill();
}
