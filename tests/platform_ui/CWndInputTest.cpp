// Mouse and keys reach a window with their Windows meanings.

#include "tests/platform_ui/CRecordingDialog.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

// Each test gets a window opened 200 x 150 at (100, 80) and a driver aimed at it.
class CWndInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        m_wnd.Open();
        m_driver.SetWindow(&m_wnd);
        // Cleared so the "init", "moved" and "show" entries from opening are not part of any
        // expectation.
        m_wnd.m_log.clear();
    }

    CRecordingDialog m_wnd;
    CWndDriver m_driver;
};

TEST_F(CWndInputTest, ClicksArriveAsWindowsMessagesIncludingTheTripleClickSequence)
{
    m_driver.MouseMove(CPoint(5, 6));
    m_driver.Click(CPoint(10, 12));
    m_driver.DoubleClick(CPoint(20, 22));
    m_driver.MouseDown(CPoint(20, 22)); // a third click right after
    // The double click logs down, up, dblclk, up: its second press arrives as dblclk. The third
    // press arrives as a plain down.
    m_driver.MouseUp(CPoint(20, 22));
    // The pointer moves to each new place before pressing there, as a mouse does.
    EXPECT_EQ(m_wnd.m_log, (Log{"move 5,6", "move 10,12", "down 10,12 L", "up 10,12", "move 20,22", "down 20,22 L",
                                "up 20,22", "dblclk 20,22 L", "up 20,22", "down 20,22 L", "up 20,22"}));
}

TEST_F(CWndInputTest, MouseFlagsCarryHeldButtonAndModifiers)
{
    m_driver.MouseDown(CPoint(1, 1), MK_SHIFT);
    m_driver.MouseMove(CPoint(2, 3), MK_CONTROL);
    m_driver.MouseUp(CPoint(2, 3));
    m_driver.RightClick(CPoint(4, 4));
    m_driver.Wheel(CPoint(7, 8), -120);
    // A move while the button is held carries L. Wheel points come in desktop terms: client (7, 8)
    // plus the window origin (100, 80) gives 107,88.
    EXPECT_EQ(m_wnd.m_log, (Log{"move 1,1 shift", "down 1,1 L shift", "move 2,3 L ctrl", "up 2,3", "move 4,4",
                                "rdown 4,4", "wheel 107,88 -120"})); // wheel points are desktop points
}

TEST_F(CWndInputTest, MiddleButtonPressesAndDoubleClicksArriveAsTheirOwnMessages)
{
    m_driver.MiddleClick(CPoint(10, 12));
    // Middle presses go to OnMButtonDown and OnMButtonDblClk with M in their flags. MK_CONTROL
    // adds ctrl.
    m_driver.MiddleDoubleClick(CPoint(30, 32), MK_CONTROL);
    // Windows' DOWN, DBLCLK for a double click (the ups have no handler);
    // the left-button handlers see nothing of it.
    EXPECT_EQ(m_wnd.m_log, (Log{"move 10,12", "mdown 10,12 M", "move 30,32 ctrl", "mdown 30,32 M ctrl",
                                "mdblclk 30,32 M ctrl"}));
}

TEST_F(CWndInputTest, WheelDeltasArriveAsWholeNotches)
{
    // LEAVE is only a marker in the case lists; Wheel is never called with 0.
    constexpr short LEAVE = 0; // in a sequence: the pointer leaves the window
    struct Case {
        std::vector<short> deltas;
        Log expected;
    };
    // Deltas add up and one entry is logged per whole 120. 100, -40 and 60 make one notch, while
    // -80 and -80 make -160, one notch of -120 with -40 left over.
    const Case cases[] = {
        {{120}, {"wheel 107,88 120"}},
        {{40, 40, 40}, {"wheel 107,88 120"}}, // a touchpad's small steps make one notch
        {{-120}, {"wheel 107,88 -120"}},
        {{30, LEAVE, 90}, {}},                // the part notch is dropped on leaving
        {{240}, {"wheel 107,88 120", "wheel 107,88 120"}},
        {{100, -40, 60}, {"wheel 107,88 120"}},
        {{-80, -80}, {"wheel 107,88 -120"}},
    };
    for (const Case& c : cases) {
        // Leaving first drops any part notch a previous case left, such as the -40 from -160.
        m_driver.Leave(); // each sequence starts afresh
        m_wnd.m_log.clear();
        for (short delta : c.deltas) {
            if (delta == LEAVE)
                m_driver.Leave();
            else
                m_driver.Wheel(CPoint(7, 8), delta);
        }
        EXPECT_EQ(m_wnd.m_log, c.expected) << ::testing::PrintToString(c.deltas);
    }
}

TEST_F(CWndInputTest, KeysArriveAsVirtualKeysWithWhatTheLayoutTyped)
{
    struct Case {
        UINT vk;
        const char* typed;
        UINT modifiers;
        std::string expected;
    };
    // Control characters and empty text are logged as ''. Printable text arrives as typed, even
    // for keys like VK_OEM_8 (223).
    const Case cases[] = {
        {'E', "é", 0, "key 69 'é'"},              // an accented letter of the user's layout
        {VK_OEM_8, "ñ", 0, "key 223 'ñ'"},
        {'A', "A", MK_SHIFT, "key 65 'A' shift"},
        {'C', "\x03", MK_CONTROL, "key 67 '' ctrl"}, // Ctrl+C types nothing
        {VK_TAB, "\t", MK_SHIFT, "key 9 '' shift"},
        {VK_RETURN, "\r", 0, "key 13 ''"},
        {VK_ESCAPE, "\x1b", 0, "key 27 ''"},
        {VK_BACK, "\b", 0, "key 8 ''"},
        {VK_LEFT, "", 0, "key 37 ''"},
        {VK_NEXT, "", 0, "key 34 ''"},
        {VK_DELETE, "", 0, "key 46 ''"},
        {VK_F1 + 4, "", 0, "key 116 ''"},
        {VK_NUMPAD0 + 7, "7", 0, "key 103 '7'"},
        {'7', "7", 0, "key 55 '7'"},
        {VK_OEM_COMMA, ",", 0, "key 188 ','"},
        {VK_SPACE, " ", 0, "key 32 ' '"},
    };
    for (const Case& c : cases) {
        m_wnd.m_log.clear();
        m_driver.PressKey(c.vk, CString(c.typed), c.modifiers);
        EXPECT_EQ(m_wnd.m_log, Log{c.expected}) << "virtual key " << c.vk;
    }
    // Once the handler has returned, nothing remains of the text of the last key.
    EXPECT_EQ(CWnd::GetTypedText(), CString()) << "typed text lives only during OnKeyDown";
}

TEST_F(CWndInputTest, TypedTextGivesOneKeyPerCharacter)
{
    m_driver.TypeText(CString("Zoë 1"));
    // One key per character: 'Z' needs shift and gives 90, 'ë' arrives as 223 like 'ñ', and the
    // space and '1' arrive as 32 and 49.
    EXPECT_EQ(m_wnd.m_log, (Log{"key 90 'Z' shift", "key 79 'o'", "key 223 'ë'", "key 32 ' '", "key 49 '1'"}));
}

TEST_F(CWndInputTest, CapsLockToggles)
{
    // The low bit is the toggle state. Two presses return it to where it started, whatever that
    // was.
    SHORT before = GetKeyState(VK_CAPITAL) & 1;
    m_driver.PressKey(VK_CAPITAL);
    EXPECT_NE(GetKeyState(VK_CAPITAL) & 1, before);
    m_driver.PressKey(VK_CAPITAL);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, before);
}

TEST_F(CWndInputTest, CaptionBandDragsTheWindowAndNeverReachesTheClientHandlers)
{
    m_wnd.m_captionHeight = 29;
    m_driver.MouseMove(CPoint(50, 10)); // over the band: a non-client move
    m_driver.MouseDown(CPoint(50, 10));
    // The screen point is the window origin (100, 80), plus client (50, 10), plus a drag of (30,
    // 20), which gives (180, 110).
    m_driver.MouseMoveOnScreen(CPoint(100 + 50 + 30, 80 + 10 + 20));
    m_driver.MouseUp(CPoint(50, 10));
    CRect r;
    m_wnd.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(130, 100, 330, 250));
    // The window moved by the drag, (100, 80) to (130, 100), with its size 200 x 150 kept. The
    // client handlers logged no move, down or up.
    EXPECT_EQ(m_wnd.m_log, Log{"moved 130,100"});

    m_wnd.m_log.clear();
    m_driver.Click(CPoint(50, 40)); // below the band: the client's
    EXPECT_EQ(m_wnd.m_log, (Log{"move 50,40", "down 50,40 L", "up 50,40"}));
}

TEST_F(CWndInputTest, WithTheCaptureTheBandIsClientArea)
{
    m_wnd.m_captionHeight = 29;
    m_wnd.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &m_wnd);
    // With the capture held, the click at y 10 above the 29-row band goes to the client handlers
    // instead of dragging.
    m_driver.Click(CPoint(50, 10));
    ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(m_wnd.m_log, (Log{"move 50,10", "down 50,10 L", "up 50,10"}));
}

TEST_F(CWndInputTest, CursorSetOnAMoveLastsUntilTheNextMouseMessage)
{
    m_wnd.m_handArea = CRect(0, 0, 50, 50);
    m_driver.MouseMove(CPoint(10, 10));
    // OnMouseMove set the hand inside m_handArea (0,0)-(50,50). The next move, outside it, brings
    // back the arrow.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    m_driver.MouseMove(CPoint(100, 100));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    POINT p;
    GetCursorPos(&p);
    // The cursor sits at window origin (100, 80) plus client (100, 100).
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(p.y, 180);
}

TEST_F(CWndInputTest, ADisabledWindowTakesNoInput)
{
    // EnableWindow answers whether the window was disabled before: FALSE here, TRUE when enabling
    // it again below.
    EXPECT_FALSE(m_wnd.EnableWindow(FALSE));
    EXPECT_FALSE(m_wnd.IsWindowEnabled());
    m_driver.Click(CPoint(5, 5));
    m_driver.PressKey('A', CString("a"));
    EXPECT_TRUE(m_wnd.m_log.empty());
    EXPECT_TRUE(m_wnd.EnableWindow(TRUE));
    m_driver.PressKey('A', CString("a"));
    EXPECT_EQ(m_wnd.m_log, Log{"key 65 'a'"});
}
