// A box in a real (offscreen) window, driven through the window system the
// way a user drives it: press, moves while pressed, release, double click.

#include "tests/support/CTextBoxWindow.h"

#include "framework/CSharedFonts.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF Selected = 0xFFAAB4;
constexpr COLORREF Back = CTextBoxWindow::BACK;

class TextBoxWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Window.m_Box.m_Text = "one two three<r>four five";
        m_Window.Open();
        m_Driver.SetWindow(&m_Window);
        CWndDriver::ProcessEvents();
    }
    void TearDown() override { m_Window.DestroyWindow(); }

    // x of the letter boundary before letter n of a row
    static int At(int n) { return 23 + 7 * n; }

    CTextBoxWindow m_Window;
    CWndDriver m_Driver;
};

} // namespace

TEST_F(TextBoxWindow, DragSelectsAndThePaintShowsIt)
{
    m_Driver.MouseDown(CPoint(At(4) + 1, 40));
    m_Driver.MouseMove(CPoint(At(8) + 1, 56), MK_LBUTTON);
    m_Driver.MouseUp(CPoint(At(8) + 1, 56));
    CTextBox& box = m_Window.m_Box;
    EXPECT_EQ(box.m_CaretIndex, 4);
    EXPECT_EQ(box.m_SelectionEnd, 24); // "four " and the tags before it
    EXPECT_TRUE(box.m_Focused);

    const CWndImage image = m_Driver.Grab();
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.Pixel(At(20), 33 + 15), Selected); // tail of the first row
    EXPECT_EQ(image.Pixel(At(2), 33 + 15), Back);      // before the caret
    EXPECT_EQ(image.Pixel(At(2), 49 + 15), Selected);  // head of the second row
    EXPECT_EQ(image.Pixel(At(12), 49 + 15), Back);     // after the end
}

TEST_F(TextBoxWindow, DoubleClickSelectsTheWord)
{
    m_Driver.DoubleClick(CPoint(At(5) + 1, 40));
    CTextBox& box = m_Window.m_Box;
    EXPECT_EQ(box.m_CaretIndex, 4);
    EXPECT_EQ(box.m_SelectionEnd, 7);
    const CWndImage image = m_Driver.Grab();
    EXPECT_EQ(image.Pixel(At(4) + 2, 33 + 17), Selected);
    EXPECT_EQ(image.Pixel(At(8) + 2, 33 + 17), Back);
}
