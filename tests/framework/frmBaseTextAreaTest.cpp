// A plain text area on a real (offscreen) form: added through the adder,
// typed into with the pointer and keys, reached by Tab, and looked up by key.

#include "frmTestForm.h"

#include "framework/CSharedFonts.h"
#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

namespace {

class FormTextAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Driver.Open(m_Form);
        // The test form's own check box takes tab index 0; the adders number on.
        m_Form.m_NextElementId = 1;
        m_Form.AddTextBox("Name", 40, 60, 200, 22);
        m_Form.AddTextArea("Vows", 40, 100, 220, 80);
        m_Form.Invalidate(FALSE);
        CWndDriver::ProcessEvents();
    }

    void TearDown() override
    {
        if (m_Form.GetSafeHwnd())
            m_Form.DestroyWindow();
    }

    frmTestForm m_Form{false, 400, 300};
    CFormDriver m_Driver;
};

} // namespace

TEST_F(FormTextAreaTest, TheAdderPlacesTheAreaAndTypingReachesIt)
{
    CTextArea* area = m_Form.FindTextArea("Vows");
    ASSERT_EQ(area, &m_Form.m_TextAreas[0]);
    EXPECT_EQ(area->m_TabIndex, 2);
    EXPECT_EQ(area->m_TextRect, CRect(43, 103, 257, 177));
    EXPECT_EQ(area->m_DC, m_Form.m_MemDC.get());

    ASSERT_TRUE(m_Driver.TypeInto("Vows", "I do"));
    EXPECT_TRUE(area->m_Focused);
    EXPECT_EQ(area->m_Text, "I do");
    m_Driver.PressKey(VK_BACK);
    CWndDriver::ProcessEvents();
    EXPECT_EQ(area->m_Text, "I d");
    EXPECT_EQ(m_Form.m_TextBoxes[0].m_Text, "");

    // The form paints the area: its text shows in the text rectangle, more
    // dark pixels than the caret alone makes.
    m_Form.Invalidate(FALSE);
    CWndDriver::ProcessEvents();
    EXPECT_GT(m_Driver.Grab().CountDark(area->m_TextRect), 14);
}

TEST_F(FormTextAreaTest, TabMovesTheFocusFromTheTextBoxToTheArea)
{
    ASSERT_TRUE(m_Driver.ClickElement("Name"));
    ASSERT_TRUE(m_Form.m_TextBoxes[0].m_Focused);
    m_Driver.PressKey(VK_TAB);
    CWndDriver::ProcessEvents();
    CTextArea& area = m_Form.m_TextAreas[0];
    EXPECT_FALSE(m_Form.m_TextBoxes[0].m_Focused);
    ASSERT_TRUE(area.m_Focused);
    m_Driver.TypeText("yes");
    CWndDriver::ProcessEvents();
    EXPECT_EQ(area.m_Text, "yes");
    EXPECT_EQ(m_Form.m_TextBoxes[0].m_Text, "");
}

TEST_F(FormTextAreaTest, AMissingKeyGivesADetachedEmptyArea)
{
    CTextArea* missing = m_Form.FindTextArea("HerVows");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->m_Text, "");
    missing->m_Text = "lost";
    EXPECT_EQ(m_Form.m_TextAreas.GetCount(), 1);
    EXPECT_EQ(m_Form.m_TextAreas[0].m_Text, "");
    EXPECT_NE(m_Form.FindTextArea("HerVows"), missing); // fresh each time
}
