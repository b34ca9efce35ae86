// The splash's progress: timer 1 by time and by records, the online steps'
// share, the dots and the first-run note it paints, and a whole start from
// the splash to the title screen.

#include "framework/CNavigationState.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "shell/CStartupState.h"
#include "data/DatabaseRoutines.h"
#include "data/OnceADay.h"
#include "shell/frmSplash.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Holds a before or after pair; in EachOnlineStepAdvancesEvenOffline the second field carries the
// online update step instead of a tick count.
struct ProgressState {
    int progress;
    int ticks;
};

class CNoLauncher : public IProgramLauncher {
public:
    // Starts nothing and answers false for any name, so nothing the splash tries to launch runs
    // during a test.
    bool Start(const CString&) override { return false; }
};

// The splash's start-up opens the plan it finds, so every test has one.
class frmSplashProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_RequestedScreen.Empty();
        g_CurrentScreen.Empty();
        g_QuitRequested = false;
        // Not the first start of the day: the title screen keeps its tip
        // of the day to itself.
        HasRunToday(g_MainConnection);
        // Set outright, whatever the call above found, so every test begins as a later start of
        // the day.
        g_FirstStartToday = false;
    }

    // gtest builds a new fixture object for each test, so each test gets its own install.
    CTestInstall m_Install;
    CNoLauncher m_NoLauncher;
};

// One pixel of a numbered bitmap.
COLORREF BitmapPixel(UINT id, int x, int y)
{
    CBitmap bitmap;
    bitmap.LoadBitmap(id);
    CDC dc;
    // A memory DC compatible with the screen, into which the bitmap is selected so GetPixel can
    // read it.
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    COLORREF colour = dc.GetPixel(x, y);
    // The old bitmap goes back before the DC is destroyed, so the loaded bitmap is not left
    // selected into it.
    dc.SelectObject(old);
    return colour;
}

} // namespace

// Each case sets the splash's fields directly and sends one IDT_SPLASHPROGRESS tick. For example,
// "two fifths read" has 4 records read at 2 per dot and expects progress 6 to become 7 and tick 2
// to become 3. The "tick 41" case expects progress 7 to jump to 10 and the title screen to be
// requested.
TEST_F(frmSplashProgressTest, TimerOneMovesTheProgressOnByTimeAndByRecords)
{
    struct Case {
        const char* what;
        ProgressState before;
        bool chooserOpen;
        bool adsActive;
        int read;
        int perDot;
        ProgressState after;
        bool titleRequested;
    };
    const Case cases[] = {
        {"first tick", {3, 0}, false, false, 0, 1, {4, 1}, false},
        {"progress never goes back", {5, 0}, false, false, 0, 1, {5, 1}, false},
        {"tick 8", {4, 7}, false, false, 0, 1, {5, 8}, false},
        {"tick 33", {8, 32}, false, false, 0, 1, {9, 33}, false},
        {"tick 41 ends start-up", {7, 40}, false, false, 0, 1, {10, 41}, true},
        {"the chooser holds the ticks", {3, 5}, true, false, 0, 1, {3, 5}, false},
        {"a download under way", {3, 0}, false, true, 0, 2, {5, 1}, false},
        {"two fifths read", {6, 2}, false, true, 4, 2, {7, 3}, false},
        {"one dot a tick", {6, 2}, false, true, 10, 2, {7, 3}, false},
        {"all read", {9, 2}, false, true, 10, 2, {10, 3}, true},
        {"online update done", {10, 0}, false, false, 0, 1, {10, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so a title request left by an earlier case is not counted again.
        g_RequestedScreen.Empty();
        // A fresh splash per case, never created as a window; only its fields and OnTimer are
        // used.
        frmSplash splash;
        splash.m_Progress = c.before.progress;
        splash.m_ProgressTicks = c.before.ticks;
        splash.m_ChooserOpen = c.chooserOpen;
        splash.m_AdDownloadActive = c.adsActive;
        splash.m_AdRecordsRead = c.read;
        splash.m_AdRecordsPerDot = c.perDot;
        splash.OnTimer(IDT_SPLASHPROGRESS);
        EXPECT_EQ(splash.m_Progress, c.after.progress);
        EXPECT_EQ(splash.m_ProgressTicks, c.after.ticks);
        EXPECT_EQ(g_RequestedScreen == "TITLESCREEN", c.titleRequested);
    }
}

// RunOnlineUpdateStep is called once per case with no network help. The cases expect step 1 or 2
// to lead to step 3 with progress 3, progress never to drop (6 at step 3 stays 6), and step 7 to
// stay at 7 while progress reaches 10.
TEST_F(frmSplashProgressTest, EachOnlineStepAdvancesEvenOffline)
{
    struct Case {
        ProgressState before; // progress, step
        ProgressState after;
    };
    const Case cases[] = {
        {{1, 1}, {3, 3}}, {{1, 2}, {3, 3}}, {{4, 3}, {5, 4}}, {{6, 3}, {6, 4}},
        {{5, 4}, {7, 5}}, {{7, 5}, {7, 6}}, {{7, 7}, {10, 7}},
    };
    for (const Case& c : cases) {
        // The trace names the starting step, since the cases have no labels.
        SCOPED_TRACE(c.before.ticks);
        frmSplash splash;
        splash.m_Progress = c.before.progress;
        splash.m_UpdateStep = c.before.ticks;
        splash.RunOnlineUpdateStep();
        EXPECT_EQ(splash.m_Progress, c.after.progress);
        EXPECT_EQ(splash.m_UpdateStep, c.after.ticks);
    }
}

TEST_F(frmSplashProgressTest, TheSplashShowsOneDotPerProgressUpToNineAndTheFirstRunNote)
{
    // Dots sit 7 pixels apart from x 488 and are sampled 3 pixels in. The ninth is at 488 + 56 + 3
    // = 547, and a tenth would be at 488 + 63 + 3 = 554.
    const int firstDotX = 488 + 3;
    const int ninthDotX = 488 + 7 * 8 + 3;
    const int tenthDotX = 488 + 7 * 9 + 3;
    const int dotY = 244 + 3;
    // The dot colour is read from bitmap 435 rather than written down, so the checks follow that
    // bitmap.
    const COLORREF dot = BitmapPixel(435, 3, 3);
    // If a dot matched the picture beneath it, every dot check below would pass or fail regardless
    // of the painting.
    ASSERT_NE(dot, BitmapPixel(804, 488 + 7 + 3, dotY)) << "a dot must stand out from the picture";

    struct Case {
        int progress;
        int titleScreenEntered;
        bool dots[3]; // first, second, ninth
    };
    // Progress 1 on a first run expects a single dot and the note. Progress 9 and 10 both expect
    // the ninth dot, because no tenth is ever drawn.
    for (Case c : {Case{1, FIRST_RUN, {true, false, false}}, Case{9, 1, {true, true, true}},
                   Case{10, 1, {true, true, true}}}) {
        SCOPED_TRACE(c.progress);
        frmSplash splash;
        splash.m_Launcher = &m_NoLauncher;
        ASSERT_TRUE(splash.Create(IDD_FORM));
        splash.m_Progress = c.progress;
        splash.m_TitleScreenEntered = c.titleScreenEntered;
        splash.m_TimersStarted = 1; // no ticks while the picture is looked at
        splash.m_UpdateStep = 7;    // and no start-up steps
        // The driver is attached before ShowWindow so that Grab sees the first painting.
        CWndDriver driver(&splash);
        splash.ShowWindow(SW_SHOW);
        CWndImage image = driver.Grab();
        EXPECT_EQ(image.Pixel(firstDotX, dotY) == dot, c.dots[0]);
        EXPECT_EQ(image.Pixel(firstDotX + 7, dotY) == dot, c.dots[1]);
        EXPECT_EQ(image.Pixel(ninthDotX, dotY) == dot, c.dots[2]);
        EXPECT_EQ(image.Pixel(tenthDotX, dotY), BitmapPixel(804, tenthDotX, dotY)) << "never a tenth dot";
        // That pixel has this colour only when the first-run note is painted, so it must match
        // exactly on FIRST_RUN.
        EXPECT_EQ(image.Pixel(12, 40) == RGB(170, 170, 192), c.titleScreenEntered == FIRST_RUN);
        splash.DestroyWindow();
    }
}

class frmSplashRunTest : public frmSplashProgressTest {
protected:
    // Runs the splash until the title screen shows, closing the country
    // chooser when one is expected, then asks the program to quit. The
    // checks run while the main window's loop still runs.
    int RunToTitleScreen(frmSplash& splash, bool chooserExpected, const std::function<void()>& checks)
    {
        splash.m_Launcher = &m_NoLauncher;
        // Registered before DoModal, which blocks. The first modal shown is the splash itself, and
        // the chooser handler is nested so that it waits for the next modal.
        CWndDriver::WhenModalShown(
            [&](CDialog&) {
                if (chooserExpected)
                    CWndDriver::WhenModalShown([&](CDialog& chooser) {
                        EXPECT_TRUE(splash.m_ChooserOpen);
                        EXPECT_EQ(chooser.GetWindowText().ToUtf8(), "Welcome");
                        chooser.EndDialog(0);
                    });
                // Waits up to 5000 ms for the title screen to be both made and visible. The checks
                // run either way, after the expectation records a miss.
                bool shown = CWndDriver::RunUntil(
                    [&] {
                        frmBase* title = splash.m_Switcher.ScreenOf("TITLESCREEN");
                        return title && title->IsWindowVisible();
                    },
                    5000);
                EXPECT_TRUE(shown) << "no title screen after the splash";
                checks();
                // Set only after the checks, because it is what lets DoModal below return.
                g_QuitRequested = true;
            },
            5000);
        // The lambdas capture splash and checks by reference. That holds because they run while
        // DoModal is still inside this function.
        return splash.DoModal();
    }

};

TEST_F(frmSplashRunTest, AFirstRunAsksForTheCountryAndEndsOnTheTitleScreen)
{
    frmSplash splash;
    int result = RunToTitleScreen(splash, true, [&] {
        EXPECT_FALSE(splash.IsWindowVisible()) << "the main window stays behind the screens, hidden";
        EXPECT_EQ(splash.m_Progress, PROGRESS_DONE);
        EXPECT_EQ(splash.m_UpdateStep, 7);
        EXPECT_EQ(splash.m_TitleScreenEntered, 1);
        // The title screen is the one entry in the history, at position 0.
        EXPECT_EQ(g_HistoryTop, 0);
        EXPECT_EQ(g_HistoryKeys[0].ToUtf8(), "TITLESCREEN");
    });
    EXPECT_EQ(result, IDOK) << "the quit request ends the main window";
}

TEST_F(frmSplashRunTest, ALaterStartAsksForTheCountryOnlyWhileNoneIsKnown)
{
    // A title screen already seen, so neither pass counts as a first run.
    FixtureSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    for (const char* country : {"9999", "United Kingdom"}) {
        SCOPED_TRACE(country);
        // The test treats "9999" as no country known, and expects the chooser only then.
        bool unknown = std::string(country) == "9999";
        FixtureSql(g_MainConnection,
                   CString::Formatted("UPDATE Settings SET Value1='%s' WHERE Name='Country'", CString(country)));
        // The previous pass left this true to end its splash, so it is cleared before the next.
        g_QuitRequested = false;
        frmSplash splash;
        RunToTitleScreen(splash, unknown, [] {});
        // The country read at start-up matches what Settings holds, including "9999" after the
        // chooser is closed without a choice.
        EXPECT_EQ(g_Country.ToUtf8(), country);
        EXPECT_EQ(splash.m_TitleScreenEntered, 1);
    }
}
