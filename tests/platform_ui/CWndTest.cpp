// Window operations, timers and painting.

#include "platform/gdi/CKeptByText.h"
#include "tests/platform_ui/CRecordingDialog.h"
#include "platform/ui/CWindowScale.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>

using Log = std::vector<std::string>;

namespace {

// Counts log entries equal to entry as a whole string.
int Count(const Log& log, const std::string& entry) { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

} // namespace

// m_wnd starts without a window; each test creates or opens it itself.
class CWndTest : public ::testing::Test {
protected:
    void SetUp() override { CWndDriver::EnsureApp(); }
    CRecordingDialog m_wnd;
};

TEST_F(CWndTest, ShowWindowAnnouncesChangesBeforeTheyHappen)
{
    m_wnd.Create(129);
    // ShowWindow answers whether the window was visible before the call, FALSE for the first show.
    EXPECT_EQ(m_wnd.ShowWindow(SW_SHOW), FALSE);
    EXPECT_EQ(m_wnd.ShowWindow(SW_SHOW), TRUE); // already shown: no message
    EXPECT_EQ(m_wnd.ShowWindow(SW_HIDE), TRUE);
    EXPECT_EQ(m_wnd.m_log, (Log{"init", "show (was hidden)", "hide (was visible)"}));
    EXPECT_FALSE(m_wnd.IsWindowVisible());
}

TEST_F(CWndTest, PlacementTextAndCoordinates)
{
    m_wnd.Create(129);
    m_wnd.SetWindowText(CString("Orvanta: Guest List"));
    m_wnd.MoveWindow(40, 30, 780, 560);
    m_wnd.MoveWindow(40, 30, 780, 560); // same place: no WM_MOVE
    // SWP_NOSIZE keeps 780 x 560, so the rectangle becomes 45,35 to 825,595.
    m_wnd.SetWindowPos(nullptr, 45, 35, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    EXPECT_EQ(m_wnd.GetWindowText(), CString("Orvanta: Guest List"));
    CRect window, client;
    m_wnd.GetWindowRect(&window);
    m_wnd.GetClientRect(&client);
    EXPECT_EQ(window, CRect(45, 35, 825, 595));
    EXPECT_EQ(client, CRect(0, 0, 780, 560));
    CPoint p(10, 20);
    m_wnd.ClientToScreen(&p);
    // Client (10, 20) plus the window origin (45, 35) gives (55, 55). Client and window sizes
    // match, so there is no frame offset.
    EXPECT_EQ(p, CPoint(55, 55));
    m_wnd.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(10, 20));
    EXPECT_EQ(m_wnd.m_log, (Log{"init", "moved 40,30", "moved 45,35"}));

    m_wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(m_wnd.GetExStyle() & WS_EX_TOPMOST);
    m_wnd.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(m_wnd.GetExStyle() & WS_EX_TOPMOST);
}

TEST_F(CWndTest, ScreenAndWorkAreaSizes)
{
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    CRect work;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_GT(work.Width(), 0);
    EXPECT_LE(work.Width(), width);
    EXPECT_LE(work.Height(), height);
    // SM_CXFULLSCREEN matches the work area's width.
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), work.Width());
}

TEST_F(CWndTest, HandlesLiveFromCreationToDestruction)
{
    EXPECT_EQ(m_wnd.GetSafeHwnd(), nullptr);
    m_wnd.Create(129);
    HWND handle = m_wnd.GetSafeHwnd();
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(IsWindow(handle));
    // FromHandle maps the handle back to the same object while the window lives.
    EXPECT_EQ(CWnd::FromHandle(handle), &m_wnd);
    m_wnd.DestroyWindow();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(m_wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_wnd.m_log, (Log{"init", "destroy"}));
    // A second DestroyWindow with no window left answers false.
    EXPECT_FALSE(m_wnd.DestroyWindow());
}

TEST_F(CWndTest, TimersFireByIdUntilKilled)
{
    m_wnd.Open();
    m_wnd.SetTimer(13, 10);
    m_wnd.SetTimer(157, 10);
    // Waits until timer 13 has fired at least three times and timer 157 at least once.
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return Count(m_wnd.m_log, "timer 13") >= 3 && Count(m_wnd.m_log, "timer 157") >= 1; }));
    EXPECT_TRUE(m_wnd.KillTimer(13));
    EXPECT_TRUE(m_wnd.KillTimer(157));
    // KillTimer answers false for an id that is no longer set.
    EXPECT_FALSE(m_wnd.KillTimer(157));
    m_wnd.m_log.clear();
    CWndDriver::RunFor(60);
    EXPECT_EQ(Count(m_wnd.m_log, "timer 13") + Count(m_wnd.m_log, "timer 157"), 0);

    CWndDriver driver(&m_wnd);
    // FireTimer delivers OnTimer with any id, here one that was never set.
    driver.FireTimer(27);
    EXPECT_EQ(m_wnd.m_log, Log{"timer 27"});
}

TEST_F(CWndTest, SettingATimerAgainRestartsIt)
{
    m_wnd.Open();
    m_wnd.SetTimer(5, 1500);
    CWndDriver::RunFor(900);
    m_wnd.SetTimer(5, 1500);
    // The restart moved the due time to 900 + 1500 = 2400 ms, so nothing has fired at 1800.
    CWndDriver::RunFor(900); // 1800 ms after the first start, 900 after the restart
    EXPECT_EQ(Count(m_wnd.m_log, "timer 5"), 0);
    // It then fires exactly once.
    EXPECT_TRUE(CWndDriver::RunUntil([&] { return Count(m_wnd.m_log, "timer 5") == 1; }));
}

TEST_F(CWndTest, DestroyingAWindowStopsItsTimers)
{
    m_wnd.Open();
    m_wnd.SetTimer(10, 10);
    m_wnd.DestroyWindow();
    m_wnd.m_log.clear();
    CWndDriver::RunFor(50);
    EXPECT_TRUE(m_wnd.m_log.empty());
}

TEST_F(CWndTest, InvalidateGivesOnePaintWithoutErasing)
{
    m_wnd.Open();
    // Lets the painting from opening finish first, so the counts below start from settled values.
    CWndDriver::ProcessEvents();
    int paints = m_wnd.m_paints;
    int erases = m_wnd.m_erases;
    m_wnd.Invalidate(FALSE);
    m_wnd.Invalidate(FALSE);
    CRect part(0, 0, 10, 10);
    m_wnd.InvalidateRect(&part, FALSE);
    // Two full invalidations and one part, all with FALSE, are merged into one later paint with no
    // erase.
    EXPECT_EQ(m_wnd.m_paints, paints) << "Invalidate only schedules";
    CWndDriver::RunFor(30);
    EXPECT_EQ(m_wnd.m_paints, paints + 1);
    EXPECT_EQ(m_wnd.m_erases, erases);

    m_wnd.Invalidate(TRUE);
    m_wnd.UpdateWindow(); // paints now
    EXPECT_EQ(m_wnd.m_paints, paints + 2);
    // Invalidate(TRUE) asks for an erase, and UpdateWindow paints at once: one paint and one
    // erase.
    EXPECT_EQ(m_wnd.m_erases, erases + 1);
    m_wnd.UpdateWindow(); // nothing pending
    EXPECT_EQ(m_wnd.m_paints, paints + 2);
}

// A font's kept texts hold what the paint under way has used: each paint
// is a round of its own, and nothing outside a paint is one.
TEST_F(CWndTest, EachPaintIsARoundOfTheFontsKeptTexts)
{
    std::vector<unsigned> rounds;
    // Records the round during each paint.
    m_wnd.m_onPaint = [&] { rounds.push_back(CPaintRounds::Current()); };
    m_wnd.Open();
    CWndDriver::ProcessEvents();
    m_wnd.Invalidate(FALSE);
    m_wnd.UpdateWindow();
    // At least two paints happened: the one from opening and the one UpdateWindow forced. Outside
    // a paint the round is NONE.
    ASSERT_GE(rounds.size(), 2u);
    EXPECT_NE(rounds.back(), CPaintRounds::NONE);
    EXPECT_NE(rounds.back(), rounds[rounds.size() - 2]);
    EXPECT_EQ(CPaintRounds::Current(), CPaintRounds::NONE);
}

TEST_F(CWndTest, GrabShowsWhatThePaintDrew)
{
    m_wnd.m_fill = RGB(144, 171, 212);
    m_wnd.Open();
    CWndDriver driver(&m_wnd);
    CWndImage image = driver.Grab();
    ASSERT_EQ(image.Width(), 200);
    ASSERT_EQ(image.Height(), 150);
    EXPECT_EQ(image.Pixel(0, 0), RGB(144, 171, 212));
    EXPECT_EQ(image.Pixel(199, 149), RGB(144, 171, 212));
    // Pixel answers CLR_INVALID for a point outside the 200 x 150 image.
    EXPECT_EQ(image.Pixel(200, 0), CLR_INVALID);
}

TEST_F(CWndTest, ActionsQueuedWhilePaintingRunAfterThePaintInOrder)
{
    m_wnd.m_onPaint = [&] {
        // Only the first paint queues actions; later paints would otherwise add "queued" again.
        if (m_wnd.m_paints != 1)
            return;
        m_wnd.RunAfterPaint([&] {
            m_wnd.Log("first");
            // A modal popup opened here runs outside the paint.
            CRecordingDialog popup(&m_wnd);
            int result = CWndDriver::RunModal(popup, [](CDialog& d) { d.EndDialog(IDYES); });
            m_wnd.Log("popup " + std::to_string(result));
        });
        m_wnd.RunAfterPaint([&] { m_wnd.Log("second"); });
        m_wnd.Log("queued");
    };
    m_wnd.Open();
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return Count(m_wnd.m_log, "second") == 1; }));
    // "queued" is logged inside the paint before either action runs. The actions follow in the
    // order given, and 6 is IDYES.
    EXPECT_EQ(m_wnd.m_log, (Log{"init", "moved 100,80", "show (was hidden)", "queued", "first", "popup 6", "second"}));
}

TEST_F(CWndTest, OwnedWindowsGoWithTheirOwner)
{
    int destroyed = 0;
    m_wnd.Open();
    auto* owned = new CRecordingDialog(&m_wnd);
    owned->m_destroyed = &destroyed;
    owned->SetAutoDelete(true);
    owned->Open(&m_wnd);
    EXPECT_EQ(owned->GetOwner(), &m_wnd);
    m_wnd.DestroyWindow();
    // Destroying the owner also destroyed the owned window, whose auto-delete ran its destructor
    // once.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CWndTest, AutoDeleteFreesAModelessWindowWhenItCloses)
{
    int destroyed = 0;
    auto* help = new CRecordingDialog();
    help->m_destroyed = &destroyed;
    help->SetAutoDelete(true);
    help->Open();
    CWndDriver::ProcessEvents();
    help->DestroyWindow();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CWndTest, AWindowMayDestroyAndFreeItselfFromAnyHandler)
{
    // A help window made with new closes itself from a click, a key or a
    // timer; nothing of it may be touched afterwards.
    enum class From { Click, Key, Timer };
    for (From from : {From::Click, From::Key, From::Timer}) {
        int destroyed = 0;
        auto* help = new CRecordingDialog();
        help->m_destroyed = &destroyed;
        help->SetAutoDelete(true);
        help->Open();
        // Captures the raw pointer. After DestroyWindow the object may be gone, so nothing else
        // touches help.
        auto close = [help] { help->DestroyWindow(); };
        CWndDriver driver(help);
        switch (from) {
        case From::Click:
            help->m_onClick = close;
            driver.Click(CPoint(5, 5));
            break;
        case From::Key:
            help->m_onKey = [close](UINT) { close(); };
            driver.PressKey(VK_ESCAPE);
            break;
        case From::Timer:
            help->m_onTimer = close;
            help->SetTimer(1, 10);
            CWndDriver::RunUntil([&] { return destroyed == 1; });
            break;
        }
        // Gives any deferred clean-up time to run before the count is checked.
        CWndDriver::RunFor(20); // lets deferred clean-up run
        EXPECT_EQ(destroyed, 1) << static_cast<int>(from);
    }
}

TEST_F(CWndTest, FocusMovesBetweenWindows)
{
    CRecordingDialog other;
    m_wnd.Open();
    other.Open();
    // Both windows must be on screen before focus is set; focus changes are awaited with RunUntil.
    ASSERT_TRUE(CWndDriver(&m_wnd).WaitUntilShown());
    ASSERT_TRUE(CWndDriver(&other).WaitUntilShown());
    m_wnd.SetFocus();
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return CWnd::GetFocus() == &m_wnd; }));
    int gained = m_wnd.m_focusGained;
    other.SetFocus();
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return CWnd::GetFocus() == &other; }));
    EXPECT_GE(m_wnd.m_focusLost, 1);
    EXPECT_GE(gained, 1);
}

// At a scale of their own (a desktop too small for the windows at its
// scale) the windows keep their pixels: placement, sizes, the screen's
// size, input and painting are in the windows' pixels, and the desktop
// shows them smaller.
TEST_F(CWndTest, AWindowAtAScaleOfItsOwnKeepsItsPixels)
{
    const int desktopWidth = GetSystemMetrics(SM_CXSCREEN);
    CRect desktopArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &desktopArea, 0);
    // At 0.5 the windows' pixels are half-size on the desktop, so the screen and work area count
    // twice as many.
    CWindowScale::Set(0.5);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), desktopWidth * 2);
    CRect area;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area.Width(), desktopArea.Width() * 2);

    m_wnd.Open(); // 200 x 150 at (100, 80)
    // On the desktop the window is halved: (100, 80) becomes (50, 40), and 200 x 150 becomes 100 x
    // 75.
    EXPECT_EQ(m_wnd.GetWidget()->geometry(), QRect(50, 40, 100, 75));
    CRect window, client;
    m_wnd.GetWindowRect(&window);
    m_wnd.GetClientRect(&client);
    // In the windows' pixels the rectangles stay as Open gave them.
    EXPECT_EQ(window, CRect(100, 80, 300, 230));
    EXPECT_EQ(client, CRect(0, 0, 200, 150));

    CWndDriver driver;
    driver.SetWindow(&m_wnd);
    m_wnd.m_log.clear();
    driver.Click(CPoint(40, 30));
    EXPECT_EQ(m_wnd.m_log, (Log{"move 40,30", "down 40,30 L", "up 40,30"}));

    // A move of the window system's is told in the windows' pixels.
    m_wnd.m_log.clear();
    m_wnd.GetWidget()->move(60, 50);
    CWndDriver::ProcessEvents();
    // The desktop move to (60, 50) doubles to (120, 100), and the rectangle keeps its 200 x 150
    // size.
    EXPECT_EQ(m_wnd.m_log, (Log{"moved 120,100"}));
    m_wnd.GetWindowRect(&window);
    EXPECT_EQ(window, CRect(120, 100, 320, 250));

    // The whole window is painted, at half size.
    const CWndImage image = driver.Grab();
    EXPECT_EQ(image.Width(), 100);
    // All 100 * 75 pixels of the half-size image carry the fill, so the whole window was painted.
    EXPECT_EQ(image.CountColour(CRect(0, 0, 100, 75), m_wnd.m_fill), 100 * 75);
    m_wnd.DestroyWindow();
    // Restores scale 1.0 so later tests see the desktop's own pixels.
    CWindowScale::Set(1.0);
}
