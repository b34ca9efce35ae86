// Formatted text boxes on a real (offscreen) form: the form paints every
// enabled box with its border, text, caret, selection and scroll bar, and
// the pointer selects in it through the form's dispatch.

#include "CTestFormFixture.h"

#include "framework/ElementColours.h"

namespace {

constexpr COLORREF SELECTION_FILL = 0xFFAAB4;
constexpr COLORREF BAR_DIVIDER = 0x6F533B;

class FormTextBoxTest : public CTestFormFixture {
protected:
    void SetUp() override
    {
        CTestFormFixture::SetUp();
        m_Form.AddTextBox("Name", 40, 50, 200, 22);
        m_Form.AddTextBox("Notes", 40, 90, 220, 66);
        Notes().SetMultiLine(1);
        Name().m_Text = "Corvelle";
        Notes().m_Text = "Dear guests,<r><c>welcome</c>";
        Repaint();
    }
    CTextBox& Name() { return m_Form.m_TextBoxes[0]; }
    CTextBox& Notes() { return m_Form.m_TextBoxes[1]; }
    // One row of 16 pixels of a box's text area.
    static CRect Row(const CTextBox& box, int row)
    {
        const CRect& t = box.m_TextRect;
        return CRect(t.left, t.top + 16 * row, t.right, t.top + 16 * row + 16);
    }
};

} // namespace

TEST_F(FormTextBoxTest, EveryEnabledBoxIsPaintedWithItsBorderTextAndCentredParagraphs)
{
    CWndImage image = m_Driver.Grab();
    for (CTextBox* box : {&Name(), &Notes()}) {
        EXPECT_EQ(image.Pixel(box->m_X, box->m_Y), ELEMENT_BORDER) << box->m_Key.ToUtf8();
        EXPECT_EQ(image.Pixel(box->m_X + box->m_Width - 1, box->m_Y + 5), ELEMENT_BORDER) << box->m_Key.ToUtf8();
        EXPECT_GT(image.CountColour(box->GetRect(), ELEMENT_FILL), box->m_Width * box->m_Height / 2);
        EXPECT_GT(image.CountDark(Row(*box, 0)), 20) << box->m_Key.ToUtf8();
    }
    // "welcome" stands in the middle of its row: nothing at either end.
    CRect second = Row(Notes(), 1);
    const int third = second.Width() / 3;
    EXPECT_EQ(image.CountDark(CRect(second.left, second.top, second.left + third, second.bottom)), 0);
    EXPECT_GT(image.CountDark(CRect(second.left + third, second.top, second.right - third, second.bottom)), 20);
    EXPECT_EQ(image.CountDark(CRect(second.right - third, second.top, second.right, second.bottom)), 0);

    // A disabled box is not drawn at all.
    Name().m_Enabled = 0;
    image = Repaint();
    EXPECT_NE(image.Pixel(Name().m_X, Name().m_Y), ELEMENT_BORDER);
    EXPECT_EQ(image.CountDark(Name().GetRect()), 0);
}

TEST_F(FormTextBoxTest, ADragSelectsAndTheSelectionIsFilledOnTheForm)
{
    CRect first = Row(Notes(), 0);
    EXPECT_EQ(m_Driver.Grab().CountColour(Notes().GetRect(), SELECTION_FILL), 0);

    m_Driver.MouseMove(CPoint(first.left + 1, first.top + 8));
    m_Driver.MouseDown(CPoint(first.left + 1, first.top + 8));
    m_Driver.MouseMove(CPoint(first.left + 60, first.top + 8));
    m_Driver.MouseUp(CPoint(first.left + 60, first.top + 8));
    CWndDriver::ProcessEvents();
    ASSERT_TRUE(Notes().m_Focused);
    EXPECT_EQ(Notes().m_CaretIndex, 0);
    EXPECT_GT(Notes().m_SelectionEnd, 2);

    CWndImage image = Repaint();
    EXPECT_GT(image.CountColour(first, SELECTION_FILL), 40 * 10);
    EXPECT_EQ(image.CountColour(Row(Notes(), 2), SELECTION_FILL), 0);
    EXPECT_EQ(image.CountColour(Name().GetRect(), SELECTION_FILL), 0);
}

TEST_F(FormTextBoxTest, AnOverflowingBoxDrawsItsOwnScrollBar)
{
    m_Form.AddTextBox("Vows", 40, 170, 220, 66);
    CTextBox& vows = m_Form.m_TextBoxes[2];
    vows.SetMultiLine(1);
    CString text = "First";
    for (int row = 2; row <= 12; ++row)
        text += CString::Formatted("<r>Line %d", row);
    vows.m_Text = text;
    Repaint(); // the range follows the content height of the paint before
    CWndImage image = Repaint();

    for (const CTextBox* box : {&Notes(), &vows}) {
        const int barX = box->m_X + box->m_Width - 10;
        const bool overflows = box == &vows;
        EXPECT_EQ(image.Pixel(barX, box->m_Y + 5) == BAR_DIVIDER, overflows) << box->m_Key.ToUtf8();
        EXPECT_EQ(image.Pixel(barX, box->m_Y + box->m_Height - 2) == BAR_DIVIDER, overflows);
    }
}
