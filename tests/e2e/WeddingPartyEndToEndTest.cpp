// The wedding party as a user reaches it: the big events hub, the service
// menu's "WEDDING PARTY"; the welcome text is closed, "The Bride" chosen and
// Jane Sample, the plan's guest, typed into the add popup. Her name shows
// on the chart, the picture is kept, and her place carries her guest id.

#include "data/DatabaseRoutines.h"
#include "tests/support/CDesktop.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(WeddingPartyEndToEnd, TheServiceMenuLeadsToThePartyAndTheBrideIsChosen)
{
    CTestInstall install;
    CDbRecordset jane;
    jane.Open(g_MainConnection, "SELECT ID FROM Guests WHERE FirstName='Jane' AND LastName='Sample'");
    ASSERT_FALSE(jane.IsEOF());
    const int janeId = ReadFieldInt(jane, "ID");
    jane.Close();
    ASSERT_TRUE(FixtureSql(g_MainConnection, "DELETE FROM WeddingPartyBrideGuests"));

    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string title = desktop.OpenTitleScreen();
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    desktop.Click(title, 200, 215); // big events
    std::string hub = desktop.WaitForWindow("Orvanta: Venues");
    ASSERT_FALSE(hub.empty()) << "the big events hub did not show";
    desktop.ClosePopupsOver(hub);
    desktop.Click(hub, 100, 120); // the service
    std::string menu = desktop.WaitForWindow("Orvanta: Service Menu");
    ASSERT_FALSE(menu.empty()) << "the service menu did not show";
    desktop.ClosePopupsOver(menu);
    desktop.Click(menu, 100, 134 + 39 * 4 + 10); // "WEDDING PARTY"
    std::string party = desktop.WaitForWindow("Orvanta: Wedding Party");
    ASSERT_FALSE(party.empty()) << "the wedding party did not show";
    ASSERT_FALSE(desktop.WaitForPopupOver(party).empty()) << "the first visit's welcome text did not show";
    desktop.ClosePopupsOver(party);

    desktop.Click(party, 207, 150);          // the heading "The Bride"
    desktop.Click(party, 62 + 42 + 11, 13); // "Add party member"
    std::string popup = desktop.WaitForWindow("Add Guest");
    ASSERT_FALSE(popup.empty()) << "the add popup did not show";
    const CWndImage before = desktop.Grab(party);
    desktop.TypeLine(popup, "Jane Sample");
    ASSERT_TRUE(desktop.WaitForWindowGone(popup)) << "the add popup stayed";
    EXPECT_TRUE(desktop.WaitForPixels(party, [&before](const CWndImage& now) {
        return DifferingPixels(before, now, CRect(20, 60, 760, 540)) > 100;
    })) << "the chart did not change";
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-wedding-party.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
    planner.Kill();

    CDbRecordset rows;
    rows.Open(g_MainConnection,
              "SELECT WeddingPartyBrideGuests.WeddingPartyGuestTitle, WeddingPartyBrideGuests.GuestID FROM "
              "WeddingPartyBrideGuests JOIN WeddingPartyBrideGuestsCategories ON WeddingPartyBrideGuestsCategories.ID "
              "= WeddingPartyBrideGuests.CategoryID WHERE WeddingPartyGuestCategoryTitle='The Bride'");
    ASSERT_FALSE(rows.IsEOF()) << "no bride was written";
    EXPECT_EQ(ReadFieldString(rows, "WeddingPartyGuestTitle"), "Jane Sample");
    EXPECT_EQ(ReadFieldInt(rows, "GuestID"), janeId);
}
