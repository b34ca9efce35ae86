// A stand-in screen is left the way every screen is: its caption buttons
// Back, Forward, Home and Close, pressed through the window system.

#include "CSwitcherFixture.h"

#include "tests/support/CFormDriver.h"

namespace {

class frmStandInScreenTest : public CSwitcherFixture {
protected:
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
};

} // namespace

TEST_F(frmStandInScreenTest, BackForwardHomeAndCloseWork)
{
    Request("", "CHECKLIST");
    Request("CHECKLIST", "GUESTLIST");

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

    Request("TITLESCREEN", "DOCUMENTS");
    Press("DOCUMENTS", "CloseWindow");
    EXPECT_TRUE(g_QuitRequested);
}
