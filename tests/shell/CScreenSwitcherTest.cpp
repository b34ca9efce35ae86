// The screen switcher on real (offscreen) windows: every key of the table,
// the order of a switch, the history it records, requests it drops, the
// quit request and the minutes of use.

#include "CFakeSubsystems.h"
#include "CSwitcherFixture.h"

#include "data/DatabaseRoutines.h"
#include "shell/frmVenuesMenu.h"
#include "tests/support/FixtureWrites.h"

#include <string>
#include <vector>

namespace {

struct ExpectedScreen {
    const char* key;
    const char* title;
    // Only the title and venues screens set this to true.
    bool hidesMainWindow = false;
};

// The shell's own screens, then the subsystems' keys (their fakes here; the
// planner's own forms are checked where the planner is composed).
const ExpectedScreen EXPECTED[] = {
    {"TITLESCREEN", "Orvanta: Welcome", true},
    {"VENUESSCREEN", "Orvanta: Venues", true},
    {"ADVERTISERS", "Orvanta"},
    {"GUESTLIST", "Orvanta: Guest List"},
    {"CHECKLIST", "Orvanta: Check List"},
    {"ALLSEEINGEYE", "Orvanta: Dir Ivurur Ivu"},
    {"ARTICLES", "Orvanta: Articles"},
    {"ARTICLE", "Artilce"},
    {"SEATINGPLAN", "Orvanta: Seating Plan"},
    {"COSTS", "Orvanta: Budget"},
    {"ORDEROFSERVICE", "Orvanta: Order Of Service"},
    {"VOWS", "Orvanta: Vows"},
    {"SERVICEMUSIC", "Orvanta: Service Music"},
    {"RECEPTIONMUSIC", "Orvanta: Reception Music"},
    {"WEDDINGPARTY", "Orvanta: Wedding Party"},
    {"RECEPTIONITINERARY", "Orvanta: Reception Itinerary"},
    {"HONEYMOONITINERARY", "Orvanta: Honeymoon Itinerary"},
    {"INVITATIONS", "Orvanta: Invitations"},
    {"DIETARYREQUIREMENTS", "Orvanta: Dietary Requirements"},
    {"CATERINGDETAILS", "Orvanta: Catering Details"},
    {"SUMMARY", "Orvanta: Summary"},
    {"SERVICEADDRESSBOOK", "Orvanta: Service Address Book"},
    {"DOCUMENTS", "Orvanta: Associated Documents"},
};

class CScreenSwitcherTest : public CSwitcherFixture {
protected:
    // Null is checked first because ScreenOf returns nullptr for a screen that was destroyed or
    // never made; a window is only queried for visibility once its HWND exists.
    static bool IsShown(frmBase* screen) { return screen && screen->GetSafeHwnd() && screen->IsWindowVisible(); }
};

} // namespace

// Walks every key in table order, each request coming from the key before it. The first request
// comes from an empty key.
TEST_F(CScreenSwitcherTest, EveryKeyShowsItsScreenWithItsTitleAndTheOldOneGoes)
{
    CString previous;
    for (const ExpectedScreen& expected : EXPECTED) {
        SCOPED_TRACE(expected.key);
        // The title and venues screens hide the main window, so it is shown again each time; each
        // case is then measured from a visible main window.
        m_Main.ShowWindow(SW_SHOW);
        Request(previous, expected.key);
        frmBase* screen = m_Switcher.ScreenOf(expected.key);
        ASSERT_TRUE(IsShown(screen));
        EXPECT_EQ(screen->GetWindowText().ToUtf8(), expected.title);
        EXPECT_EQ(m_Main.IsWindowVisible() == FALSE, expected.hidesMainWindow);
        // A tick that acts on a request clears both the requested key and the current key.
        EXPECT_TRUE(g_RequestedScreen.IsEmpty());
        EXPECT_TRUE(g_CurrentScreen.IsEmpty());
        if (!previous.IsEmpty()) {
            EXPECT_EQ(m_Switcher.ScreenOf(previous), nullptr) << "the screen left was not destroyed";
        }
        previous = expected.key;
    }
    // Each successful switch adds one history entry, so the end equals the 23 requests made.
    EXPECT_EQ(g_HistoryEnd, static_cast<int>(std::size(EXPECTED)));
}

TEST_F(CScreenSwitcherTest, TheMenuAndTheSupplierDirectoryTakeTheirSubKeys)
{
    struct Case {
        const char* subKey;
        const char* mode;
        const char* title;
    };
    for (Case c : {Case{"SERVICEMENU", "SERVICE", "Orvanta: Service Menu"},
                   Case{"RECEPTIONMENU", "RECEPTION", "Orvanta: Reception Menu"},
                   Case{"HONEYMOONMENU", "HONEYMOON", "Orvanta: Honeymoon Menu"}}) {
        Request("TITLESCREEN", "VENUESMENU", c.subKey);
        auto* menu = dynamic_cast<frmVenuesMenu*>(m_Switcher.ScreenOf("VENUESMENU"));
        ASSERT_TRUE(IsShown(menu)) << c.subKey;
        EXPECT_EQ(menu->m_Mode.ToUtf8(), c.mode);
        EXPECT_EQ(menu->GetWindowText().ToUtf8(), c.title);
    }

    // The seating plan goes up to the menu without a sub-key of its own.
    Request("VENUESMENU", "SEATINGPLAN");
    // This request has no sub-key, so the menu keeps the mode from the last sub-key set in the
    // loop above.
    Request("SEATINGPLAN", "VENUESMENU");
    auto* again = dynamic_cast<frmVenuesMenu*>(m_Switcher.ScreenOf("VENUESMENU"));
    ASSERT_TRUE(IsShown(again));
    EXPECT_EQ(again->m_Mode.ToUtf8(), "HONEYMOON") << "the sub-key of the last request that set one";

    Request("VENUESMENU", "ADVERTISERS", "FLOWERS");
    auto* directory = dynamic_cast<frmFakeScreen*>(m_Switcher.ScreenOf("ADVERTISERS"));
    ASSERT_TRUE(IsShown(directory));
    // The sub-key stays in g_RequestedSubKey for the new screen to read.
    EXPECT_EQ(g_RequestedSubKey.ToUtf8(), "FLOWERS");
}

TEST_F(CScreenSwitcherTest, ARequestThatCannotBeShownKeepsTheScreenAndTheHistory)
{
    Request("", "TITLESCREEN");
    Request("TITLESCREEN", "GUESTLIST");
    frmBase* guests = m_Switcher.ScreenOf("GUESTLIST");
    struct Case {
        const char* key;
        const char* subKey;
    };
    // Keys are case sensitive, so the lowercase key is unknown. PARTYMENU is a sub-key with no
    // menu, and the final VENUESMENU comes with no sub-key set earlier in this test.
    for (Case c : {Case{"guestlist", ""}, Case{"NOSUCHSCREEN", ""}, Case{"VENUESMENU", "PARTYMENU"},
                   Case{"VENUESMENU", ""}}) {
        SCOPED_TRACE(std::string(c.key) + " " + c.subKey);
        Request("GUESTLIST", c.key, c.subKey);
        EXPECT_EQ(m_Switcher.ScreenOf("GUESTLIST"), guests);
        EXPECT_TRUE(IsShown(guests));
        // After two recorded requests, top is the index of the current entry (1) and end is the
        // count (2).
        EXPECT_EQ(g_HistoryTop, 1);
        EXPECT_EQ(g_HistoryEnd, 2);
        EXPECT_TRUE(g_RequestedScreen.IsEmpty()) << "dropped once, not recorded again on every tick";
        EXPECT_TRUE(g_CurrentScreen.IsEmpty());
        // A further tick must not record the dropped request.
        m_Switcher.OnTick();
        EXPECT_EQ(g_HistoryEnd, 2);
    }
}

TEST_F(CScreenSwitcherTest, BackAndForwardShowTheScreensAgainWithoutRecordingThem)
{
    Request("", "TITLESCREEN");
    Request("TITLESCREEN", "GUESTLIST");
    Request("GUESTLIST", "VENUESMENU", "RECEPTIONMENU");
    Request("VENUESMENU", "SEATINGPLAN");

    // Four requests give end 4 and top 3. Going back moves top to 2, and the tick rebuilds the
    // menu with the sub-key recorded in that entry.
    ASSERT_TRUE(CScreenHistory::GoBack());
    m_Switcher.OnTick();
    EXPECT_FALSE(g_NavigatingHistory);
    auto* menu = dynamic_cast<frmVenuesMenu*>(m_Switcher.ScreenOf("VENUESMENU"));
    ASSERT_TRUE(IsShown(menu));
    EXPECT_EQ(menu->m_Mode.ToUtf8(), "RECEPTION");
    EXPECT_EQ(m_Switcher.ScreenOf("SEATINGPLAN"), nullptr);
    EXPECT_EQ(g_HistoryTop, 2);
    EXPECT_EQ(g_HistoryEnd, 4);

    // Back to the guest list (top 1), then forward to the menu (top 2); neither move changes the
    // end.
    CScreenHistory::GoBack();
    m_Switcher.OnTick();
    CScreenHistory::GoForward();
    m_Switcher.OnTick();
    EXPECT_TRUE(IsShown(m_Switcher.ScreenOf("VENUESMENU")));
    EXPECT_EQ(m_Switcher.ScreenOf("GUESTLIST"), nullptr);
    EXPECT_EQ(g_HistoryTop, 2);
    EXPECT_EQ(g_HistoryEnd, 4);

    // A new request from here drops the forward part.
    Request("VENUESMENU", "COSTS");
    // The new request overwrites index 3 with COSTS, so the end stays 4 and equals top plus 1.
    EXPECT_EQ(g_HistoryTop, 3);
    EXPECT_EQ(g_HistoryEnd, 4);
    EXPECT_EQ(g_HistoryKeys[3].ToUtf8(), "COSTS");
}

TEST_F(CScreenSwitcherTest, HomeOnTheTitleScreenReplacesItWithANewOne)
{
    Request("", "TITLESCREEN");
    frmBase* first = m_Switcher.ScreenOf("TITLESCREEN");
    Request("TITLESCREEN", "TITLESCREEN");
    frmBase* second = m_Switcher.ScreenOf("TITLESCREEN");
    EXPECT_NE(second, first);
    EXPECT_TRUE(IsShown(second)) << "the screen shown must not be the one destroyed";
    // Asking for the title screen from itself is still recorded, so the end goes from 1 to 2.
    EXPECT_EQ(g_HistoryEnd, 2);
}

TEST_F(CScreenSwitcherTest, QuitEndsTheMainWindowAfterTheScreenOfTheSameTickIsMade)
{
    // The callback runs inside the main window's modal loop. The quit flag is set before the
    // request, and that tick still makes the title screen before the loop ends with IDOK.
    int result = CWndDriver::RunModal(m_Main, [this](CDialog&) {
        g_QuitRequested = true;
        Request("", "TITLESCREEN");
        EXPECT_TRUE(m_Switcher.ScreenOf("TITLESCREEN") != nullptr);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(CScreenSwitcherTest, AMinuteOfTicksCountsOneMinuteOfUse)
{
    // Returns -1 when Hits has no row, so a missing row fails both checks below.
    auto minutes = [] {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT MinutesUsed FROM Hits");
        return rs.IsEOF() ? -1 : rs.GetField("MinutesUsed").AsInteger();
    };
    FixtureSql(g_MainConnection, "UPDATE Hits SET MinutesUsed=41");
    // One tick short of a minute: with the count at 41, TICKS_PER_MINUTE - 1 ticks leave it at 41.
    // The next tick makes it 42 and resets m_SwitchTicks to 0.
    for (int i = 1; i < CScreenSwitcher::TICKS_PER_MINUTE; ++i)
        m_Switcher.OnTick();
    EXPECT_EQ(minutes(), 41);
    m_Switcher.OnTick();
    EXPECT_EQ(minutes(), 42);
    EXPECT_EQ(m_Switcher.m_SwitchTicks, 0);
}
