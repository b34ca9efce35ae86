// A plain text area on a real (offscreen) form: added through the adder,
// typed into with the pointer and keys, reached by Tab, and looked up by key.

#include "CTestFormFixture.h"

namespace {

class FormTextAreaTest : public CTestFormFixture {
protected:
    void SetUp() override
    {
        CTestFormFixture::SetUp();
        m_Form.AddTextBox("Name", 40, 60, 200, 22);
        m_Form.AddTextArea("Vows", 40, 100, 220, 80);
        Repaint();
    }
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
    EXPECT_GT(Repaint().CountDark(area->m_TextRect), 14);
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
