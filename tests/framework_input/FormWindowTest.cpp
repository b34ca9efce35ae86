// The window behaviour of the form base: the quit poll, placement on the
// screen area and following a dragged screen, the caption buttons and the
// draggable top band, the "Help" button, and the tip timers.

#include "frmInputTestForm.h"

#include "framework/CNavigationState.h"
#include "framework/CScreenArea.h"
#include "platform/ui/WinUser.h"

#include <gtest/gtest.h>

namespace {

class FormWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        g_QuitRequested = false;
        g_TrackScreenMoves = false;
        g_WindowOriginX = 60;
        g_WindowOriginY = 40;
        SetHistory({"TITLESCREEN"}, 0);
    }
    void TearDown() override
    {
        g_QuitRequested = false;
        g_TrackScreenMoves = false;
    }

    static void SetHistory(const std::vector<const char*>& keys, int top)
    {
        for (size_t i = 0; i < keys.size(); ++i) {
            g_HistoryKeys[i] = keys[i];
            g_HistorySubKeys[i] = CString::Formatted("sub%d", static_cast<int>(i));
        }
        g_HistoryEnd = static_cast<int>(keys.size());
        g_HistoryTop = top;
        g_NavigatingHistory = false;
        g_RequestedScreen.Empty();
        g_CurrentScreen.Empty();
    }

    static CPoint TopLeft(CWnd& wnd)
    {
        CRect r;
        wnd.GetWindowRect(&r);
        return CPoint(r.left, r.top);
    }

    CFormDriver m_Driver;
};

} // namespace

TEST_F(FormWindowTest, QuitPollCancelsAnOpenPopupAndAScreenAsksToQuit)
{
    frmInputTestForm popup(true);
    popup.m_Elements = [](frmInputTestForm& f) {
        f.AddPushButton("Yes", 100, 200, 66, 22);
        f.AddPushButton("No", 200, 200, 66, 22);
    };
    int result = CWndDriver::RunModal(popup, [&](CDialog&) {
        CFormDriver d(&popup);
        d.FireTimer(IDT_QUITPOLL); // nothing asked yet: stays open
        EXPECT_TRUE(popup.IsModalRunning());
        g_QuitRequested = true; // the poll runs every 100 ms from the first paint
    });
    EXPECT_EQ(result, 0); // cancelled, never a Yes
    EXPECT_EQ(popup.m_Yeses, 0);
    EXPECT_EQ(popup.m_Accepts, 0);

    g_QuitRequested = false;
    frmInputTestForm screen(false);
    m_Driver.Open(screen);
    m_Driver.FireTimer(IDT_QUITPOLL);
    EXPECT_EQ(screen.m_CloseRequests, 0);
    g_QuitRequested = true;
    m_Driver.FireTimer(IDT_QUITPOLL);
    EXPECT_EQ(screen.m_CloseRequests, 1);
    EXPECT_TRUE(g_QuitRequested);
    EXPECT_TRUE(screen.IsWindowVisible()); // the main window ends the program
    screen.DestroyWindow();
}

TEST_F(FormWindowTest, PopupsCentreOnTheScreenArea)
{
    struct Case {
        int originX, originY, width, height;
        CPoint at;
    };
    const Case cases[] = {
        {60, 40, 378, 300, {60 + 201, 40 + 130}},
        {60, 40, 400, 280, {60 + 190, 40 + 140}},
        {60, 40, 401, 281, {60 + 190, 40 + 140}},
        {60, 40, 780, 560, {20, 40}}, // kept inside the 800-pixel-wide test screen
        {0, 0, 100, 50, {340, 255}},
        {-20, -10, 360, 256, {-20 + 210, -10 + 152}},
    };
    for (const Case& c : cases) {
        g_WindowOriginX = c.originX;
        g_WindowOriginY = c.originY;
        frmInputTestForm popup(true, c.width, c.height);
        CPoint at;
        CWndDriver::RunModal(popup, [&](CDialog& dialog) {
            at = TopLeft(dialog);
            dialog.EndDialog(0);
        });
        EXPECT_EQ(at, c.at) << c.width << " x " << c.height;
    }
}

TEST_F(FormWindowTest, ScreensOpenAtTheOriginAndFollowADraggedScreen)
{
    g_TrackScreenMoves = true;
    auto screen = std::make_unique<frmInputTestForm>(false, 600, 400);
    m_Driver.Open(*screen);
    EXPECT_EQ(TopLeft(*screen), CPoint(60, 40));

    // Drag by the top band: press, move with the button down, release.
    m_Driver.MouseMoveOnScreen(CPoint(60 + 300, 40 + 10));
    m_Driver.MouseDown(CPoint(300, 10));
    m_Driver.MouseMoveOnScreen(CPoint(60 + 300 + 35, 40 + 10 + 25));
    m_Driver.MouseUp(CPoint(300, 10));
    ASSERT_EQ(TopLeft(*screen), CPoint(95, 65));
    EXPECT_EQ(g_WindowOriginX, 95);
    EXPECT_EQ(g_WindowOriginY, 65);
    EXPECT_EQ(screen->m_Presses, 0); // the band's press is not the form's
    screen->DestroyWindow();

    // The next screen opens where the user left the last; popups centre there.
    frmInputTestForm next(false, 600, 400);
    m_Driver.Open(next);
    EXPECT_EQ(TopLeft(next), CPoint(95, 65));
    frmInputTestForm popup(true, 400, 280);
    CPoint at;
    CWndDriver::RunModal(popup, [&](CDialog& dialog) {
        at = TopLeft(dialog);
        dialog.EndDialog(0);
    });
    EXPECT_EQ(at, CPoint(95 + 190, 65 + 140));

    // Without tracking, a moved screen leaves the origin alone; a moved
    // popup never changes it.
    g_TrackScreenMoves = false;
    next.MoveWindow(200, 150, 600, 400);
    EXPECT_EQ(g_WindowOriginX, 95);
    g_TrackScreenMoves = true;
    frmInputTestForm moved(true, 300, 200);
    m_Driver.Open(moved);
    moved.MoveWindow(10, 10, 300, 200);
    EXPECT_EQ(g_WindowOriginX, 95);
    moved.DestroyWindow();
    next.DestroyWindow();
}

TEST_F(FormWindowTest, AWindowLargerThanTheScreenStandsAtItsTopLeft)
{
    // The offscreen test screen is 800 x 800: a window taller and wider than
    // it, wherever the screen area lies, keeps its top band on the screen.
    RECT area;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    ASSERT_LT(area.right - area.left, 900);
    for (CPoint origin : {CPoint(-140, -48), CPoint(180, -20), CPoint(500, 600)}) {
        g_WindowOriginX = origin.x;
        g_WindowOriginY = origin.y;
        frmInputTestForm screen(false, 900, 850);
        m_Driver.Open(screen);
        EXPECT_EQ(TopLeft(screen), CPoint(area.left, area.top)) << origin.x << ", " << origin.y;
        screen.DestroyWindow();
    }
}

TEST_F(FormWindowTest, FormWidthAndHeightChangeInPlace)
{
    frmInputTestForm form(false, 400, 300);
    m_Driver.Open(form);
    form.SetFormWidth(500);
    form.SetFormHeight(260);
    CRect r;
    form.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(60, 40, 560, 300));
    form.DestroyWindow();
}

TEST_F(FormWindowTest, DropDownListsOpenUnderTheirBoxesWhereverTheFormIs)
{
    frmInputTestForm form(false, 400, 300);
    form.m_Elements = [](frmInputTestForm& f) { f.AddDropDown("Kind", 50, 100, 150, 19, CStringArray()); };
    m_Driver.Open(form);
    form.PositionWindow(TRUE, 0); // the elements came after the first placement
    CDropDownBox& box = form.m_DropDowns[0];
    EXPECT_EQ(box.m_ListX, 60 + 50);
    EXPECT_EQ(box.m_ListY, 40 + 100 + 19);
    form.MoveWindow(300, 200, 400, 300);
    EXPECT_EQ(box.m_ListX, 350);
    EXPECT_EQ(box.m_ListY, 319);
    form.DestroyWindow();
}

TEST_F(FormWindowTest, TopBandDragsExceptOnEnabledToolButtons)
{
    frmInputTestForm form(false, 400, 300); // Back is disabled on the oldest entry
    m_Driver.Open(form);
    auto hit = [&](int x, int y) {
        CPoint p(x, y);
        form.ClientToScreen(&p);
        return form.OnNcHitTest(p);
    };
    struct Case {
        CPoint client;
        LRESULT expected;
    };
    const Case cases[] = {
        {{200, 10}, HTCAPTION}, {{200, 28}, HTCAPTION}, {{200, 29}, HTCLIENT},
        {{75, 10}, HTCLIENT},   // Home
        {{380, 10}, HTCLIENT},  // CloseWindow
        {{10, 10}, HTCAPTION},  // the disabled Back button is a drag handle
        {{30, 10}, HTCLIENT},   // Forward (enabled: the history is not at its end)
    };
    SetHistory({"TITLESCREEN", "GUESTLIST"}, 0);
    form.m_ToolButtons.FindButton("Forward")->SetDisabled(false);
    for (const Case& c : cases)
        EXPECT_EQ(hit(c.client.x, c.client.y), c.expected) << c.client.x << "," << c.client.y;
    // The band keeps the buttons' hover up to date on the way.
    hit(75, 10);
    m_Driver.MouseMove(CPoint(75, 10));
    EXPECT_TRUE(form.m_ToolButtons.FindButton("Home")->m_Hover);
    hit(200, 10);
    EXPECT_FALSE(form.m_ToolButtons.FindButton("Home")->m_Hover);
    form.DestroyWindow();
}

TEST_F(FormWindowTest, CaptionButtonsCloseMinimiseAndWalkTheHistory)
{
    SetHistory({"TITLESCREEN", "GUESTLIST", "COSTS"}, 1);
    frmInputTestForm screen(false, 400, 300);
    m_Driver.Open(screen);

    ASSERT_TRUE(m_Driver.ClickElement("Back"));
    EXPECT_EQ(g_RequestedScreen, "TITLESCREEN");
    EXPECT_EQ(g_CurrentScreen, "GUESTLIST");
    EXPECT_EQ(g_RequestedSubKey, "sub0");
    EXPECT_EQ(g_HistoryTop, 0);
    EXPECT_TRUE(g_NavigatingHistory);

    SetHistory({"TITLESCREEN", "GUESTLIST", "COSTS"}, 1);
    ASSERT_TRUE(m_Driver.ClickElement("Forward"));
    EXPECT_EQ(g_RequestedScreen, "COSTS");
    EXPECT_EQ(g_CurrentScreen, "GUESTLIST");
    EXPECT_EQ(g_RequestedSubKey, "sub2");
    EXPECT_EQ(g_HistoryTop, 2);

    // At the newest entry Forward does nothing, at the oldest Back neither.
    g_RequestedScreen.Empty();
    screen.GoForward();
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());
    SetHistory({"TITLESCREEN"}, 0);
    screen.GoBack();
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());

    // Close asks the program to quit, and the press still reaches the form.
    const int presses = screen.m_Presses;
    ASSERT_TRUE(m_Driver.ClickElement("CloseWindow"));
    EXPECT_TRUE(g_QuitRequested);
    EXPECT_GE(screen.m_CloseRequests, 1); // the quit poll may have asked again
    EXPECT_EQ(screen.m_Presses, presses + 1);
    EXPECT_TRUE(screen.IsWindowVisible());

    ASSERT_TRUE(m_Driver.ClickElement("MinimizeWindow"));
    EXPECT_TRUE(screen.IsIconic());
    screen.DestroyWindow();

    // A popup's close button ends it with 0.
    g_QuitRequested = false;
    frmInputTestForm popup(true);
    int result = CWndDriver::RunModal(popup, [&](CDialog&) { CFormDriver(&popup).ClickElement("CloseWindow"); });
    EXPECT_EQ(result, 0);
}

TEST_F(FormWindowTest, HelpButtonSitsRightOfTheToolBarAndTheBaseLeavesItsPress)
{
    frmInputTestForm form(false, 400, 300);
    form.m_ToolBar = [](frmInputTestForm& f) {
        f.m_ToolButtons.AddButton("Add", 378, 380, 979, 0, 3, 26, 20, TIP_COLOUR, "Add", &f, 0);  // 42..68
        f.m_ToolButtons.AddButton("Edit", 378, 380, 979, 30, 3, 26, 20, TIP_COLOUR, "Edit", &f, 0); // 72..98
        f.AddHelpButton(4, 1);
    };
    form.m_Elements = [](frmInputTestForm& f) { f.AddCheckBox("Agree", 40, 200, 14, 14); };
    m_Driver.Open(form);

    CToolButton* help = form.m_ToolButtons.FindButton("Help");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_X, 98 + 4 + 12);
    EXPECT_EQ(help->m_Y, 4);
    EXPECT_EQ(help->m_Width, 14);
    EXPECT_EQ(help->m_Height, 20);
    EXPECT_EQ(help->m_Tip.m_Text, "Help");
    EXPECT_EQ(help->m_NormalBitmap, 960);
    EXPECT_EQ(help->m_HoverBitmap, 961);
    ASSERT_EQ(form.m_CaptionDividerCount, 1);
    EXPECT_EQ(form.m_CaptionDividers[0], 98 - 36);

    // With Help lit, the base takes no part in the press: the focus stays.
    ASSERT_TRUE(m_Driver.ClickElement("Agree"));
    ASSERT_TRUE(form.m_CheckBoxes[0].m_Focused);
    form.m_PressedTools.clear();
    ASSERT_TRUE(m_Driver.ClickElement("Help"));
    EXPECT_EQ(form.m_PressedTools, std::vector<CString>{"Help"});
    EXPECT_TRUE(form.m_CheckBoxes[0].m_Focused);
    form.DestroyWindow();
}

TEST_F(FormWindowTest, TipTimersShowTheElementTipAndTheBalloon)
{
    frmInputTestForm form(false, 400, 300);
    m_Driver.Open(form);
    CTooltip& tip = form.m_ElementTip;
    tip.m_Text = "Expand";
    tip.m_X = 100;
    tip.m_Y = 100;

    tip.RestartTimer();
    EXPECT_FALSE(tip.m_Shown);
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return tip.m_Shown; }, 3000));
    EXPECT_EQ(m_Driver.Grab().Pixel(103, 103), TIP_COLOUR);

    // The owner hides it and stops the timer: it stays hidden.
    tip.m_Shown = false;
    tip.StopTimer();
    form.Invalidate(FALSE);
    CWndDriver::RunFor(900);
    EXPECT_FALSE(tip.m_Shown);
    EXPECT_NE(m_Driver.Grab().Pixel(103, 103), TIP_COLOUR);

    CBalloonTip& balloon = form.m_BalloonTip;
    balloon.m_Text = "Paid in<r>full";
    balloon.m_X = 200;
    balloon.m_Y = 150;
    balloon.StartTimer();
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return balloon.m_Shown; }, 3000));
    EXPECT_EQ(m_Driver.Grab().Pixel(203, 153), BALLOON_COLOUR);
    balloon.m_Shown = false;
    balloon.StopTimer();
    CWndDriver::RunFor(900);
    EXPECT_FALSE(balloon.m_Shown);

    // Timer 14 shows the tips of lit tool buttons.
    CToolButton& home = *form.m_ToolButtons.FindButton("Home");
    home.m_Hover = true;
    m_Driver.FireTimer(IDT_TOOLTIPS);
    EXPECT_TRUE(home.m_Tip.m_Shown);
    form.DestroyWindow();
}
