// Typing into a box in a real (offscreen) window: key presses go through the
// window system, which gives the box the virtual-key code and what the
// user's layout typed, and the window paints the box after every key, as a
// form does.

#include "tests/textbox/CFixedTextMeasurer.h"

#include "framework/CSharedFonts.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CPaintDC.h"
#include "tests/support/CWndDriver.h"
#include "textbox/CTextBox.h"

#include <gtest/gtest.h>

namespace {

class CTypingWindow : public CDialog {
public:
    CTypingWindow() : CDialog(129, nullptr)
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
        m_Box.SetBrushColour(0xFFF8EF);
        m_Box.SetPenColour(0xC0A186);
        m_Box.SetMeasurer(&m_Measurer);
        m_Box.m_Focused = 1;
    }

    void Open()
    {
        Create(129, nullptr);
        MoveWindow(50, 50, 300, 160);
        ShowWindow(SW_SHOW);
    }

    CTextBox m_Box;
    int m_Paints = 0;

protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        m_MemDC.FillSolidRect(0, 0, 300, 160, RGB(200, 200, 200));
        m_Box.Paint();
        dc.BitBlt(0, 0, 300, 160, &m_MemDC, 0, 0, SRCCOPY);
        ++m_Paints;
    }
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        m_Box.OnKeyDown(key, repeat, flags);
        Invalidate(FALSE);
        return true;
    }

private:
    CDC m_MemDC;
    CBitmap m_Bitmap;
    CFixedTextMeasurer m_Measurer;
};

class TextBoxTypingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Window.Open();
        m_Driver.SetWindow(&m_Window);
        CWndDriver::ProcessEvents();
    }
    void TearDown() override { m_Window.DestroyWindow(); }

    CTypingWindow m_Window;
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
