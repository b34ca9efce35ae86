// Typing into a box in a real (offscreen) window: key presses go through the
// window system, which gives the box the virtual-key code and what the
// user's layout typed, and the window paints the box after every key, as a
// form does.

#include "tests/support/CTextBoxWindow.h"

#include "framework/CSharedFonts.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

namespace {

class TextBoxTypingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Window.m_Box.m_Focused = 1;
        m_Window.Open();
        m_Driver.SetWindow(&m_Window);
        CWndDriver::ProcessEvents();
    }
    void TearDown() override { m_Window.DestroyWindow(); }

    CTextBoxWindow m_Window;
    CWndDriver m_Driver;
};

} // namespace

TEST_F(TextBoxTypingWindow, TypesEditsAndUndoesThroughTheWindowSystem)
{
    CTextBox& box = m_Window.m_Box;
    m_Driver.TypeText("Zoë and Chloé");
    EXPECT_EQ(box.m_Text, "Zoë and Chloé");
    m_Driver.PressKey(VK_RETURN);
    m_Driver.TypeText("Wed");
    m_Driver.PressKey(VK_LEFT);
    m_Driver.PressKey(VK_BACK);
    EXPECT_EQ(box.m_Text, "Zoë and Chloé<r>Wd");
    EXPECT_EQ(box.m_CaretIndex, 17);

    m_Driver.PressKey('Z', CString(), MK_CONTROL);
    EXPECT_EQ(box.m_Text, "Zoë and Chloé<r>Wed");
    m_Driver.PressKey('A', CString(), MK_CONTROL); // there is no select-all key
    EXPECT_EQ(box.m_Text, "Zoë and Chloé<r>Wed");

    // The window painted after the keys; the caret stands on the second row.
    const int paints = m_Window.m_Paints;
    m_Driver.PressKey(VK_END);
    CWndDriver::ProcessEvents();
    EXPECT_GT(m_Window.m_Paints, paints);
    EXPECT_EQ(box.m_CaretPoint.y, 33 + 16);
}
