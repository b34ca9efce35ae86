// A box in a real (offscreen) window, driven through the window system the
// way a user drives it. The small window below routes the mouse to its box
// as a form does: press, moves while pressed, release, double click.

#include "CFixedTextMeasurer.h"

#include "framework/CSharedFonts.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CPaintDC.h"
#include "tests/support/CWndDriver.h"
#include "textbox/CTextBox.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF Selected = 0xFFAAB4;
constexpr COLORREF Back = 0xFFF8EF;

class CBoxWindow : public CDialog {
public:
    CBoxWindow() : CDialog(129, nullptr)
    {
        m_MemDC.CreateCompatibleDC(nullptr);
        m_Bitmap.CreateCompatibleBitmap(&m_MemDC, 300, 160);
        m_MemDC.SelectObject(&m_Bitmap);
        m_Box.m_X = 20;
        m_Box.m_Y = 30;
        m_Box.m_Width = 200;
        m_Box.m_Height = 100;
        m_Box.m_TextRect = CRect(23, 33, 212, 129);
        m_Box.SetMultiLine(1);
        m_Box.m_MemDC = &m_MemDC;
        m_Box.SetBrushColour(Back);
        m_Box.SetPenColour(0xC0A186);
        m_Box.SetMeasurer(&m_Measurer);
    }

    void Open()
    {
        Create(129, nullptr);
        MoveWindow(50, 50, 300, 160);
        ShowWindow(SW_SHOW);
    }

    CTextBox m_Box;

protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        m_MemDC.FillSolidRect(0, 0, 300, 160, RGB(200, 200, 200));
        m_Box.Paint();
        dc.BitBlt(0, 0, 300, 160, &m_MemDC, 0, 0, SRCCOPY);
    }
    void OnLButtonDown(UINT flags, CPoint p) override
    {
        if (m_Box.GetRect().PtInRect(p))
            m_Box.OnLButtonDown(flags, p.x, p.y);
        Invalidate(FALSE);
    }
    void OnMouseMove(UINT flags, CPoint p) override
    {
        if (m_Box.GetRect().PtInRect(p) || m_Box.m_SingleLinePress)
            m_Box.OnMouseMove(flags, p.x, p.y);
        Invalidate(FALSE);
    }
    void OnLButtonUp(UINT flags, CPoint p) override
    {
        m_Box.m_SingleLinePress = 0;
        m_Box.OnLButtonUp(flags, p.x, p.y);
        Invalidate(FALSE);
    }
    void OnLButtonDblClk(UINT, CPoint p) override
    {
        if (m_Box.GetRect().PtInRect(p))
            m_Box.SelectWord();
        Invalidate(FALSE);
    }

private:
    CDC m_MemDC;
    CBitmap m_Bitmap;
    CFixedTextMeasurer m_Measurer;
};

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

    CBoxWindow m_Window;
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
