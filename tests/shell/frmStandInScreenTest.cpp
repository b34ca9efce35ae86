// A stand-in screen is left the way every screen is: its caption buttons
// Back, Forward, Home and Close, pressed through the window system.

#include "framework/CNavigationState.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "shell/CScreenSwitcher.h"
#include "shell/CStartupState.h"

#include "../support/CTestInstall.h"
#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

namespace {

class frmStandInScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        CScreenHistory::ResetHistory();
        g_RequestedScreen.Empty();
        g_CurrentScreen.Empty();
        g_QuitRequested = false;
        g_FirstStartToday = false;
        m_Main.Create(IDD_FORM);
    }

    void TearDown() override { g_QuitRequested = false; }

    // Presses a caption button of the screen on display, then lets the
    // switcher act on what it asked for.
    void Press(const CString& key, const char* button)
    {
        frmBase* screen = m_Switcher.ScreenOf(key);
        ASSERT_NE(screen, nullptr) << key.ToUtf8();
        CFormDriver driver(screen);
        CWndDriver::RunFor(50);
        ASSERT_TRUE(driver.ClickElement(button)) << button;
        m_Switcher.OnTick();
    }

    bool Shows(const char* key) const
    {
        frmBase* screen = m_Switcher.ScreenOf(key);
        return screen && screen->IsWindowVisible();
    }

    CTestInstall m_Install;
    CDialog m_Main{IDD_FORM};
    CScreenSwitcher m_Switcher{m_Main};
};

} // namespace

TEST_F(frmStandInScreenTest, BackForwardHomeAndCloseWork)
{
    CScreenHistory::RequestScreen("", "CHECKLIST");
    m_Switcher.OnTick();
    CScreenHistory::RequestScreen("CHECKLIST", "GUESTLIST");
    m_Switcher.OnTick();

    Press("GUESTLIST", "Back");
    EXPECT_TRUE(Shows("CHECKLIST"));
    EXPECT_EQ(m_Switcher.ScreenOf("GUESTLIST"), nullptr);

    Press("CHECKLIST", "Forward");
    EXPECT_TRUE(Shows("GUESTLIST"));
    EXPECT_EQ(m_Switcher.ScreenOf("CHECKLIST"), nullptr);
    EXPECT_EQ(g_HistoryEnd, 2) << "walking the history records nothing";

    Press("GUESTLIST", "Home");
    EXPECT_TRUE(Shows("TITLESCREEN"));
    EXPECT_EQ(m_Switcher.ScreenOf("GUESTLIST"), nullptr);
    EXPECT_EQ(g_HistoryEnd, 3);

    CScreenHistory::RequestScreen("TITLESCREEN", "DOCUMENTS");
    m_Switcher.OnTick();
    Press("DOCUMENTS", "CloseWindow");
    EXPECT_TRUE(g_QuitRequested);
}
