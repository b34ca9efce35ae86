// The catering screen as a user reaches it: from the title screen through
// the big events hub and the reception menu, on a plan with a per-head item
// for one guest and a bottle item; the per-head item is chosen and its
// guests unfolded, and the picture kept. Then a per-head item is added
// through the add popup, its guest chosen in the guest chooser.

#include "data/DatabaseRoutines.h"
#include "tests/e2e/CCateringRoute.h"
#include "tests/e2e/ArtifactPath.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>


TEST(CateringEndToEnd, TheReceptionMenuOpensCateringWithTheItemsAndTheirTotal)
{
    CTestInstall install;
    int john = static_cast<int>(FixtureInsert(
        g_MainConnection, "INSERT INTO Guests (FirstName, LastName, Reception) VALUES ('John', 'Sample', 'Yes')"));
    ASSERT_GT(john, 0);
    ASSERT_TRUE(FixtureSql(g_MainConnection,
                           "INSERT INTO CateringItems (Name, Type, Price, ChosenGuests, MainMealOption, MyIndex) "
                           "VALUES ('Buffet', 'PerHead', 12.5, ?, 1, 0)",
                           {CString::Formatted("|%i|", john)}));
    ASSERT_TRUE(FixtureSql(g_MainConnection, "INSERT INTO CateringItems (Name, Type, Quantity, Price, MyIndex) "
                                             "VALUES ('House wine', 'PerBottle', 12, 8.5, 1)"));
    // The tutorial offer is a question of its own; this visit declines it.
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

    // Each click shows on the screen where it was made.
    const auto clickAndWait = [&](int x, int y, const CRect& where, const char* what) {
        const CWndImage before = desktop.Grab(catering);
        ASSERT_FALSE(before.IsNull());
        desktop.Click(catering, x, y);
        EXPECT_TRUE(desktop.WaitForPixels(catering, [&](const CWndImage& now) {
            return DifferingPixels(before, now, where) > 50;
        })) << what;
    };
    clickAndWait(200, 104, CRect(40, 84, 500, 124), "the buffet was not chosen");
    clickAndWait(37, 94 + 54, CRect(40, 124, 500, 234), "the buffet's guests did not unfold");
    std::string picture = ArtifactPath("e2e-catering-details.png");
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
    planner.Kill();
}

TEST(CateringEndToEnd, APerHeadItemIsAddedWithAGuestChosenInTheChooser)
{
    CTestInstall install;
    int john = static_cast<int>(FixtureInsert(
        g_MainConnection, "INSERT INTO Guests (FirstName, LastName, Reception) VALUES ('John', 'Sample', 'Yes')"));
    ASSERT_GT(john, 0);
    FixtureSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='Catering'");
    // John's row in "Not Yet Included", which lists the guests of either reception by name.
    int row = 0;
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT ID FROM Guests WHERE Reception='Yes' OR EveningReception='Yes' "
                                  "ORDER BY LastName, FirstName");
        for (; !rs.IsEOF() && ReadFieldInt(rs, "ID") != john; rs.MoveNext())
            ++row;
    }
    ASSERT_LT(row, 16) << "John's row must be on the first page";

    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string failure;
    std::string catering = OpenCateringScreen(desktop, failure);
    ASSERT_FALSE(catering.empty()) << failure;

    desktop.Click(catering, 122, 11); // "Add a catering item"
    std::string add = desktop.WaitForWindow("Add Catering Item");
    ASSERT_FALSE(add.empty()) << "the add popup did not show";
    desktop.Click(add, 200, 86);
    desktop.Focus(add);
    desktop.Type("Buffet");
    desktop.Key("Tab");  // the charge type
    desktop.Key("Down"); // its list opens
    // the first row, Per Head, is marked as the list opens
    desktop.Key("Return");
    // Per Head shows the guests not yet included, John among them.
    ASSERT_TRUE(desktop.WaitForPixels(add, [row](const CWndImage& image) {
        return image.CountDark(CRect(40, 173 + 15 * row + 1, 250, 173 + 15 * row + 14)) > 10;
    })) << "the guest chooser did not list John";
    desktop.Click(add, 100, 173 + 15 * row + 7); // John
    desktop.Click(add, 290, 307);                // >
    desktop.Click(add, 300, 458);                // the price per head
    desktop.Focus(add);
    desktop.Type("12.50");
    const std::vector<std::string> shown = desktop.VisibleIds();
    desktop.Click(add, 547, 481); // the main meal option's arrow
    ASSERT_FALSE(desktop.WaitForNewWindow(shown).empty()) << "the main meal list did not open";
    desktop.Key("m"); // Main meal <adult>
    desktop.Key("Return");
    EXPECT_TRUE(desktop.SaveScreen(ArtifactPath("e2e-catering-guest-chooser.png")));
    desktop.Click(add, 458, 509); // Accept
    ASSERT_TRUE(desktop.WaitForWindowGone(add)) << "the add popup stayed";
    const CWndImage before = desktop.Grab(catering);
    desktop.Click(catering, 200, 104); // the new item
    EXPECT_TRUE(desktop.WaitForPixels(catering, [&before](const CWndImage& now) {
        return DifferingPixels(before, now, CRect(40, 84, 500, 124)) > 50;
    })) << "the new item was not chosen";
    EXPECT_TRUE(desktop.SaveScreen(ArtifactPath("e2e-catering-per-head-item-added.png")));
    planner.Kill();

    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT * FROM CateringItems WHERE Name='Buffet'");
    ASSERT_FALSE(rs.IsEOF()) << "the item was not added";
    EXPECT_EQ(ReadFieldString(rs, "Type"), CString("PerHead"));
    EXPECT_EQ(ReadFieldString(rs, "ChosenGuests"), CString::Formatted("|%i|", john));
    EXPECT_FLOAT_EQ(static_cast<float>(ReadFieldFloat(rs, "Price")), 12.5f);
    EXPECT_EQ(ReadFieldInt(rs, "MainMealOption"), 1);
}
