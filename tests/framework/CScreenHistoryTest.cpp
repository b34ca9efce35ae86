// The back history as the switcher and the caption buttons use it, and the
// placement of the screen area.

#include "framework/CNavigationState.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Each request's number goes into its key, so a check of entry i can tell which request landed
// there.
CString Key(int i)
{
    return CString::Formatted("SCREEN%i", i);
}

CString SubKey(int i)
{
    return CString::Formatted("SUB%i", i);
}

class CScreenHistoryTest : public ::testing::Test {
protected:
    // The history and the requested/current screen are globals that outlive a test, so each case
    // starts from an empty history.
    void SetUp() override
    {
        CScreenHistory::ResetHistory();
        g_RequestedScreen.Empty();
        g_RequestedSubKey.Empty();
        g_CurrentScreen.Empty();
    }

    // Requests as the switcher records them, each with its own sub-key.
    static void Push(int count)
    {
        // Every key is pushed with its own sub-key set beforehand, so a check can tell whether the
        // history stores the sub-key beside its key.
        for (int i = 0; i < count; ++i) {
            g_RequestedSubKey = SubKey(i);
            CScreenHistory::PushHistory(Key(i));
        }
    }

    // The live entries, oldest first.
    static std::vector<CString> Keys()
    {
        // Only entries up to g_HistoryEnd are live; g_HistoryTop may sit below it after walking
        // back.
        return std::vector<CString>(g_HistoryKeys, g_HistoryKeys + g_HistoryEnd);
    }
};

} // namespace

TEST_F(CScreenHistoryTest, RequestsFillTheHistoryAndTheOldestGoWhenFull)
{
    struct Case {
        int requests;
        int top;
        int oldest; // number of the request in entry 0
    };
    // The history holds 49 entries (top index 48): 49 requests fill it exactly, 50 drop request 0
    // so entry 0 is request 1, and 60 drop requests 0 to 10 so entry 0 is request 11.
    for (Case c : {Case{1, 0, 0}, Case{49, 48, 0}, Case{50, 48, 1}, Case{60, 48, 11}}) {
        // The fixture's SetUp runs once per test, so it is called again to empty the history for
        // each case.
        SetUp();
        Push(c.requests);
        SCOPED_TRACE(c.requests);
        EXPECT_EQ(g_HistoryTop, c.top);
        EXPECT_EQ(g_HistoryEnd, c.top + 1);
        for (int i = 0; i <= c.top; ++i) {
            EXPECT_EQ(g_HistoryKeys[i], Key(c.oldest + i));
            EXPECT_EQ(g_HistorySubKeys[i], SubKey(c.oldest + i)) << "a sub-key parted from its key";
        }
    }
}

TEST_F(CScreenHistoryTest, BackToTheOldestAndForwardToTheNewestThenNoFurther)
{
    Push(60);
    int steps = 0;
    // After 60 requests the entries are requests 11 to 59; 48 steps back from top 48 reach top 0,
    // with the screen being left (12) as current and the one reached (11) as requested.
    while (CScreenHistory::GoBack())
        ++steps;
    EXPECT_EQ(steps, 48);
    EXPECT_EQ(g_HistoryTop, 0);
    EXPECT_FALSE(CScreenHistory::CanGoBack());
    EXPECT_EQ(g_RequestedScreen, Key(11));
    EXPECT_EQ(g_RequestedSubKey, SubKey(11));
    EXPECT_EQ(g_CurrentScreen, Key(12));

    // A sentinel, so that a refused Back can be seen to write nothing.
    g_RequestedScreen = "UNCHANGED";
    EXPECT_FALSE(CScreenHistory::GoBack());
    EXPECT_EQ(g_RequestedScreen, "UNCHANGED") << "Back on the oldest entry must do nothing";
    EXPECT_EQ(g_HistoryEnd, 49) << "walking back must keep the newer entries";

    steps = 0;
    while (CScreenHistory::GoForward())
        ++steps;
    EXPECT_EQ(steps, 48);
    EXPECT_EQ(g_HistoryTop, 48);
    EXPECT_FALSE(CScreenHistory::CanGoForward());
    EXPECT_TRUE(CScreenHistory::CanGoBack());
    EXPECT_EQ(g_RequestedScreen, Key(59));
    EXPECT_EQ(g_CurrentScreen, Key(58));
    // Forward ends on request 59, leaving 58 as current; the flag marks the request as coming from
    // the history walk.
    EXPECT_TRUE(g_NavigatingHistory);
    EXPECT_EQ(Keys().size(), 49u);
}

TEST_F(CScreenHistoryTest, ARequestAfterBackDropsTheForwardPart)
{
    // Five requests give top 4; two Backs give top 2, and "NEW" then goes in at 3, dropping
    // requests 3 and 4.
    Push(5);
    CScreenHistory::GoBack();
    CScreenHistory::GoBack();
    EXPECT_TRUE(CScreenHistory::CanGoForward());
    CScreenHistory::PushHistory("NEW");
    EXPECT_EQ(g_HistoryTop, 3);
    EXPECT_EQ(g_HistoryEnd, 4);
    EXPECT_FALSE(CScreenHistory::CanGoForward());
    EXPECT_EQ(Keys(), (std::vector<CString>{Key(0), Key(1), Key(2), "NEW"}));
}

TEST_F(CScreenHistoryTest, TheRequestProtocolNamesTheScreenLeftAndKeepsTheSubKeyUnlessGiven)
{
    g_RequestedSubKey = "RECEPTIONMENU";
    // Arguments are the screen left, the screen wanted and an optional sub-key; without the third
    // the earlier sub-key stands.
    CScreenHistory::RequestScreen("SEATINGPLAN", "VENUESMENU");
    EXPECT_EQ(g_CurrentScreen, "SEATINGPLAN");
    EXPECT_EQ(g_RequestedScreen, "VENUESMENU");
    EXPECT_EQ(g_RequestedSubKey, "RECEPTIONMENU");
    CScreenHistory::RequestScreen("TITLESCREEN", "ADVERTISERS", "FLOWERS");
    EXPECT_EQ(g_RequestedSubKey, "FLOWERS");
}

TEST(CScreenAreaTest, AWindowIsKeptInsideTheWorkAreaAndAtItsTopLeftWhenLarger)
{
    struct Case {
        CPoint wanted;
        CSize window;
        CRect area;
        CPoint at;
        const char* what;
    };
    // Worked case: a 780 x 560 window wanted at (300, 300) in 1024 x 768 can go no further right
    // than 1024 - 780 = 244 and no lower than 768 - 560 = 208.
    const Case cases[] = {
        {{122, 104}, {780, 560}, {0, 0, 1024, 768}, {122, 104}, "inside: where it wants"},
        // Twice the scale: 1920 x 1080 and 1280 x 1024 screens are 960 x 540 and 640 x 512.
        {{90, -10}, {780, 560}, {0, 0, 960, 540}, {90, 0}, "too tall: at the top, still centred across"},
        {{-70, -24}, {780, 560}, {0, 0, 640, 512}, {0, 0}, "larger both ways: at the top-left"},
        {{-70, -24}, {780, 560}, {0, 0, 780, 560}, {0, 0}, "just fits"},
        {{300, 300}, {780, 560}, {0, 0, 1024, 768}, {244, 208}, "past the right and bottom: moved in"},
        {{10, 5}, {400, 300}, {64, 32, 1024, 768}, {64, 32}, "a panel at the left and top"},
        {{-500, 900}, {100, 100}, {-1024, 0, 0, 768}, {-500, 668}, "an area left of the origin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CScreenArea::KeepInside(c.wanted, c.window, c.area), c.at) << c.what;
}

TEST(CScreenAreaTest, TheAreaIsCentredOnTheDesktop)
{
    struct Case {
        int width, height, x, y;
    };
    // The 780 x 560 screen is centred: (1920 - 780) / 2 = 570 and (1080 - 560) / 2 = 260; an odd
    // pixel is dropped (1025 still gives 122), and a smaller desktop gives negative origins.
    for (Case c : {Case{1024, 768, 122, 104}, Case{1920, 1080, 570, 260}, Case{1025, 769, 122, 104},
                   Case{640, 480, -70, -40}}) {
        CScreenArea::CentreOn(c.width, c.height);
        EXPECT_EQ(g_WindowOriginX, c.x) << c.width;
        EXPECT_EQ(g_WindowOriginY, c.y) << c.height;
    }
}

// The scale the windows are drawn at: 1 where the largest window (the
// 780-wide screens, the 566-high composer) fits the work area (desktop
// pixels at the desktop's scale), else the largest scale that fits it on
// both axes, never so large that rounding passes the edge.
TEST(CScreenAreaTest, WindowsThatDoNotFitAreDrawnAtTheLargestScaleThatFits)
{
    struct Case {
        CSize area;
        double scale;
        const char* what;
    };
    // The scale is the smaller of width / 780 and height / 566, rounded down to three places: 533
    // / 566 = 0.9417 gives 0.941, and 560 / 566 = 0.9894 gives 0.989.
    const Case cases[] = {
        {{1920, 1040}, 1.0, "a large screen"},
        {{780, 566}, 1.0, "just fits"},
        {{780, 560}, 0.989, "the screens fit, the tallest popup does not"},
        {{512, 384}, 0.656, "1024 x 768 at scale 2: the width decides"},
        {{853, 533}, 0.941, "1280 x 800 at scale 1.5: the tallest popup decides"},
        {{960, 513}, 0.906, "1920 x 1080 at 200 % with a panel: the height decides"},
        {{1024, 540}, 0.954, "a short netbook screen at scale 1"},
        {{0, 0}, 1.0, "no screen known"},
    };
    for (const Case& c : cases) {
        const double scale = CScreenArea::FitScale(c.area);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.what;
        // The scaled largest window must round to no more than the area; an unknown (zero) area is
        // taken as the largest window's own size.
        EXPECT_LE(std::lround(LARGEST_WINDOW_WIDTH * scale), c.area.cx > 0 ? c.area.cx : LARGEST_WINDOW_WIDTH)
            << c.what;
        EXPECT_LE(std::lround(LARGEST_WINDOW_HEIGHT * scale), c.area.cy > 0 ? c.area.cy : LARGEST_WINDOW_HEIGHT)
            << c.what;
    }
}

// The scale is fitted to the largest window only: a popup past it would not
// fit the screen, and a debug build stops at it.
TEST(CScreenAreaTest, APopupLargerThanTheLargestWindowStopsADebugBuild)
{
    // Only debug builds are expected to stop here; in other builds the call runs without a death
    // check.
    EXPECT_DEBUG_DEATH(CScreenArea::KeepPopupOnScreen({0, 0}, {586, LARGEST_WINDOW_HEIGHT + 1}),
                       "larger than the largest window");
}
