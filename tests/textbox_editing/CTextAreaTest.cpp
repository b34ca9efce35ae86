// The plain text area, laid out with the fixed-width measurer (7 pixels a
// letter): its text rectangle is 70 pixels wide, ten letters a line, and
// 50 high.

#include "tests/support/CFixedTextMeasurer.h"

#include "framework/CSharedFonts.h"
#include "platform/ui/CInputState.h"
#include "platform/ui/WinUser.h"
#include "tests/support/CWndDriver.h"
#include "textbox/CTextArea.h"

#include <gtest/gtest.h>

namespace {
constexpr int X = 10;
constexpr int Y = 20;
constexpr int Left = X + 3;
constexpr int Top = Y + 3;
constexpr int Middle = Left + 35; // of the text rectangle
} // namespace

class TextArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        // What the form's adder gives an area.
        m_Area.m_X = X;
        m_Area.m_Y = Y;
        m_Area.m_Width = 76;
        m_Area.m_Height = 56;
        m_Area.m_TextRect = CRect(X + 3, Y + 3, X + 76 - 3, Y + 56 - 3);
        m_Area.SetMeasurer(&m_Measurer);
    }
    void TearDown() override { CInputState::SetTypedText(CString()); }

    void SetText(const char* text, int caret)
    {
        m_Area.m_Text = text;
        m_Area.m_CaretIndex = caret;
        m_Area.ScrollToCaret();
    }

    void Press(UINT key, const char* typed = "")
    {
        CInputState::SetTypedText(CString(typed));
        m_Area.OnKeyDown(key);
        CInputState::SetTypedText(CString());
    }

    CPoint Caret() const { return CPoint(m_Area.m_CaretX, m_Area.m_CaretY); }

    CFixedTextMeasurer m_Measurer;
    CTextArea m_Area;
};

TEST_F(TextArea, LinesAreWrappedAtSpacesAndCentred)
{
    // "one two" (49 pixels) / "three" (35 pixels)
    SetText("one two three", 0);
    EXPECT_EQ(Caret(), CPoint(Middle - 24, Top));
    SetText("one two three", 3);
    EXPECT_EQ(Caret(), CPoint(Middle - 24 + 21, Top));
    SetText("one two three", 8);
    EXPECT_EQ(Caret(), CPoint(Middle - 17, Top + 16));
    SetText("one two three", 13);
    EXPECT_EQ(Caret(), CPoint(Middle - 17 + 35, Top + 16));
    EXPECT_EQ(m_Area.m_TextHeight, 32);

    SetText("", 0); // an empty area keeps its caret in the middle
    EXPECT_EQ(Caret(), CPoint(Middle, Top));
    EXPECT_EQ(m_Area.m_TextHeight, 16);
}

TEST_F(TextArea, EveryWordShowsEvenWiderThanTheArea)
{
    // A word wider than the area is broken, and a word that reads like an
    // end marker is just a word: "a" / "ENDOFSTRIN" / "G b".
    SetText("a ENDOFSTRING b", 15);
    EXPECT_EQ(m_Area.m_TextHeight, 48);
    EXPECT_EQ(Caret(), CPoint(Middle - 10 + 21, Top + 32));
    SetText("a ENDOFSTRING b", 12); // where the word was broken
    EXPECT_EQ(Caret(), CPoint(Middle - 10, Top + 32));
}

TEST_F(TextArea, Keys)
{
    const struct {
        const char* text;
        int caret;
        UINT key;
        const char* typed;
        const char* expected;
        int expectedCaret;
    } cases[] = {
        {"ab", 1, VK_SPACE, " ", "a b", 2},
        {"ab", 1, 'E', "é", "aéb", 2},       // from the user's layout
        {"ab", 1, '2', "\"", "a\"b", 2},
        {"ab", 1, VK_F5, "", "ab", 1},        // types nothing
        {"ab", 1, VK_BACK, "", "b", 0},
        {"ab", 0, VK_BACK, "", "ab", 0},
        {"ab", 1, VK_DELETE, "", "a", 1},
        {"ab", 2, VK_DELETE, "", "ab", 2},
        {"ab", 1, VK_END, "", "ab", 2},
        {"ab", 1, VK_HOME, "", "ab", 0},
        {"ab", 0, VK_LEFT, "", "ab", 0},
        {"ab", 2, VK_RIGHT, "", "ab", 2},
        {"ab", 1, VK_RIGHT, "", "ab", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.key);
        SetText(c.text, c.caret);
        Press(c.key, c.typed);
        EXPECT_EQ(m_Area.m_Text, c.expected);
        EXPECT_EQ(m_Area.m_CaretIndex, c.expectedCaret);
    }
}

TEST_F(TextArea, TheCaretsLineIsScrolledIntoView)
{
    SetText("aaaaaa bbbbbb cccccc dddddd eeeeee", 0); // five lines, three shown
    EXPECT_EQ(m_Area.m_ScrollOffset, 0);
    Press(VK_END);
    EXPECT_EQ(m_Area.m_TextHeight, 80);
    EXPECT_EQ(m_Area.m_ScrollOffset, 80 - 50);
    EXPECT_EQ(m_Area.m_CaretY, Top + 4 * 16 - 30);
    Press(VK_HOME);
    EXPECT_EQ(m_Area.m_ScrollOffset, 0);
    EXPECT_EQ(m_Area.m_CaretY, Top);
}

TEST_F(TextArea, FocusByTabIndexPutsTheCaretAtTheEnd)
{
    CTextAreaList areas;
    for (int tab : {4, 5}) {
        CTextArea& area = areas.Add();
        area.m_TabIndex = tab;
        area.m_Text = "vows";
    }
    FocusByTabIndex(areas, 5);
    EXPECT_FALSE(areas[0].m_Focused);
    EXPECT_TRUE(areas[1].m_Focused);
    EXPECT_EQ(areas[1].m_CaretIndex, 4);
}

class TextAreaPaint : public TextArea {
protected:
    void SetUp() override
    {
        TextArea::SetUp();
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_DC.CreateCompatibleDC(nullptr);
        m_Bitmap.CreateCompatibleBitmap(&m_DC, 200, 120);
        m_DC.SelectObject(&m_Bitmap);
        m_DC.FillSolidRect(0, 0, 200, 120, Canvas);
    }

    static constexpr COLORREF Canvas = 0x123456;
    CDC m_DC;
    CBitmap m_Bitmap;
};

TEST_F(TextAreaPaint, ClickPlacesTheCaretOnTheCentredLine)
{
    m_Area.m_Text = "one two three";
    m_Area.Paint(&m_DC);
    const int row = m_Area.m_LineHeight;
    ASSERT_GT(row, 0);

    // On "three" (from Middle - 17), just past its second letter.
    m_Area.OnLButtonDown(MK_LBUTTON, Middle - 17 + 14 + 1, Top + row + 2);
    EXPECT_TRUE(m_Area.m_Focused);
    m_Area.Paint(&m_DC);
    EXPECT_EQ(m_Area.m_CaretIndex, 8 + 2);
    EXPECT_EQ(Caret(), CPoint(Middle - 17 + 14, Top + row));
    EXPECT_EQ(m_DC.GetPixel(Middle - 17 + 14 - 1, Top + row + 8), 0u); // the caret line

    // Below the last line: the end of the text.
    m_Area.OnLButtonDown(MK_LBUTTON, Middle, Top + 2 * row + 2);
    m_Area.Paint(&m_DC);
    EXPECT_EQ(m_Area.m_CaretIndex, 13);

    // Nothing is drawn outside the area.
    for (int x : {X - 1, X + 76})
        EXPECT_EQ(m_DC.GetPixel(x, Top + 8), Canvas);
}
