#include "CTextBoxFixture.h"

#include "platform/ui/WinUser.h"
#include "textbox/MousePosition.h"

namespace {
constexpr int Row0 = TextBoxTest::Top + 8; // a y inside the first row
constexpr int Row1 = Row0 + 16;
constexpr int Row2 = Row0 + 32;
} // namespace

class TextBoxMouse : public TextBoxTest {
protected:
    // A wide box: 179 pixels of text area, 25 regular letters a row.
    void SetUp() override { Place(m_Box, 200, 100, true); }

    int At(int letters) const { return Left + 7 * letters; }

    void Click(int x, int y)
    {
        m_Box.OnLButtonDown(MK_LBUTTON, x, y);
        m_Box.OnLButtonUp(0, x, y);
    }

    void Drag(int fromX, int fromY, int toX, int toY)
    {
        m_Box.OnLButtonDown(MK_LBUTTON, fromX, fromY);
        m_Box.OnMouseMove(MK_LBUTTON, toX, toY);
        m_Box.OnLButtonUp(0, toX, toY);
    }

    void ExpectSelection(int caret, int selectionEnd)
    {
        EXPECT_EQ(m_Box.m_CaretIndex, caret);
        EXPECT_EQ(m_Box.m_SelectionEnd, selectionEnd);
    }
};

TEST_F(TextBoxMouse, PressPlacesTheCaretAndDragSelects)
{
    m_Box.m_Text = "one two three";
    // Letters count as left of the pointer while their right edge is at
    // most 3 pixels past it.
    m_Box.OnLButtonDown(MK_LBUTTON, At(5) + 2, Row0);
    EXPECT_EQ(m_Box.m_CaretIndex, 5);
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(At(5), Top));
    EXPECT_TRUE(m_Box.m_Focused && m_Box.m_JustPressed && m_Box.m_ButtonDown);

    m_Box.OnMouseMove(MK_LBUTTON, At(11) + 2, Row0);
    EXPECT_EQ(m_Box.m_SelectionEnd, 11);
    EXPECT_FALSE(m_Box.m_JustPressed);
    m_Box.OnLButtonUp(0, At(11) + 2, Row0);
    ExpectSelection(5, 11);
    EXPECT_EQ(m_Box.m_SelEndPoint, CPoint(At(11), Top));
    EXPECT_FALSE(m_Box.m_ButtonDown);

    // A move without the button held selects nothing.
    m_Box.OnMouseMove(0, At(2), Row0);
    ExpectSelection(5, 11);
}

TEST_F(TextBoxMouse, DragFromRightToLeftPutsTheCaretFirstWithItsStyles)
{
    // Index: 0123 456 789 0123 456789
    m_Box.m_Text = "one <b>two</b> three";
    Drag(Left + 170, Row0, Left + 28 + 8 + 2, Row0);
    ExpectSelection(8, 20);
    EXPECT_EQ(m_Box.m_BoldAtStart, 1);
    EXPECT_EQ(m_Box.m_BoldAtEnd, 0);
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left + 28 + 8, Top));
    EXPECT_EQ(m_Box.m_SelEndPoint, CPoint(Left + 28 + 24 + 42, Top));
}

TEST_F(TextBoxMouse, PointToIndexAtRowEndsAndAcrossTags)
{
    struct Case {
        const char* text;
        int x;
        int y;
        int caret;
    } const cases[] = {
        {"ab cd<r>ef", Left + 150, Row0, 5},        // right of a paragraph: its end
        {"ab cd<r>ef", Left - 2, Row1, 8},          // left of a row: its start
        {"ab<b>cd</b>ef", At(3) + 1, Row0, 6},      // tags count in the index
        {"ab<r><r>cd", Left + 50, Row1, 5},         // an empty row
        {"ab<r><r>cd", Left + 50, Row2, 10},
        {"ab<r>", Left + 50, Row1, 5},              // the empty row after a final break
        {"<c>ab</c>", Left + 179 / 2 - 7 + 1, Row0, 3}, // (179 - 14) / 2 = 82: over "a"
        {"<c>ab</c>", Left + 10, Row0, 3},              // left of a centred row: its start
        {"<c>ab</c>cd", Left + 75 + 14 + 7 + 1, Row0, 10}, // (179 - 28) / 2 = 75: over "c"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_Box.m_Text = c.text;
        m_Box.m_CaretIndex = m_Box.m_SelectionEnd = 0;
        Click(c.x, c.y);
        ExpectSelection(c.caret, c.caret);
    }
}

TEST_F(TextBoxMouse, ClickRightOfAWrappedRowLeavesTheCaret)
{
    Place(m_Box, 91, 100, true); // rows of 70 pixels: "Hello" / "world"
    m_Box.m_Text = "Hello world";
    m_Box.m_CaretIndex = m_Box.m_SelectionEnd = 2;
    Click(Left + 65, Row0);
    ExpectSelection(2, 2);
    Click(Left + 65, Row1); // the last row of its paragraph: to its end
    ExpectSelection(11, 11);
    Click(Left - 2, Row1); // start of the wrapped row, after the space
    ExpectSelection(6, 6);
}

TEST_F(TextBoxMouse, DoubleClickSelectsTheWordAndTheNextClickTheParagraph)
{
    struct Case {
        const char* text;
        int caret;
        int start;
        int end;
    } const words[] = {
        {"one two three", 5, 4, 7},
        {"one two three", 4, 4, 7},
        {"one two three", 7, 4, 7}, // at the end of the word, not the space after
        {"one two three", 1, 0, 3},
        {"one two<r>three", 6, 4, 7},
        {"one two<r>three", 12, 10, 15},
    };
    for (const Case& c : words) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.caret);
        SetText(c.text, c.caret, c.caret);
        m_Box.SelectWord();
        ExpectSelection(c.start, c.end);
        EXPECT_TRUE(m_Box.m_Focused);
    }

    const Case paragraphs[] = {
        {"ab cd<r>ef gh<r>ij", 10, 8, 13},
        {"ab cd<r>ef gh<r>ij", 2, 0, 5},
        {"ab cd<r>ef gh<r>ij", 18, 16, 18},
        {"ab cd<r>ef gh<r>ij", 13, 8, 13},
    };
    for (const Case& c : paragraphs) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.caret);
        SetText(c.text, c.caret, c.caret);
        m_Box.SelectParagraph();
        ExpectSelection(c.start, c.end);
    }

    // The sequence the form drives: press, double click, a third press.
    m_Box.m_Text = "ab cd<r>ef gh<r>ij";
    Click(At(4) + 2, Row1);
    ExpectSelection(12, 12);
    m_Box.SelectWord();
    ExpectSelection(11, 13);
    m_Box.SelectParagraph();
    ExpectSelection(8, 13);
    EXPECT_EQ(m_Box.m_SelEndPoint, CPoint(At(5), Top + 16));
}

TEST_F(TextBoxMouse, SelectionNeedsAnEnabledVisibleBox)
{
    SetText("one two", 1, 1);
    m_Box.m_Visible = 0;
    m_Box.SelectWord();
    m_Box.SelectParagraph();
    ExpectSelection(1, 1);

    m_Box.m_Visible = 1;
    m_Box.m_Enabled = 0;
    Click(At(5), Row0);
    ExpectSelection(1, 1);
    EXPECT_EQ(m_Box.m_PressX, At(5));
    EXPECT_FALSE(m_Box.m_Focused);
}

TEST_F(TextBoxMouse, PressOnTheScrollBarLeavesTheCaretAlone)
{
    SetText("one two", 1, 1);
    Drag(X + 200 - 6, Row0, X + 200 - 6, Row2);
    ExpectSelection(1, 1);
    EXPECT_FALSE(m_Box.m_ScrollDrag);
}

TEST_F(TextBoxMouse, SingleLineClickSelectsNothingButADragDoes)
{
    Place(m_Box, 200, 19, false);
    SetText("one two three", 3, 3);
    m_Box.OnLButtonDown(MK_LBUTTON, At(6), Row0);
    EXPECT_TRUE(m_Box.m_SingleLinePress && m_Box.m_CaretFromClick);
    // The caret goes under the press at once, so a release that comes
    // before any paint selects nothing.
    m_Box.m_SingleLinePress = 0; // the form clears it before the release
    m_Box.OnLButtonUp(0, At(6) + 1, Row0);
    ExpectSelection(6, 6);

    m_Box.OnLButtonDown(MK_LBUTTON, At(3), Row0);
    // While the press lasts, a move anywhere selects up to the pointer.
    m_Box.OnMouseMove(MK_LBUTTON, At(9) + 1, Row0 + 40);
    EXPECT_EQ(m_Box.m_SelectionEnd, 9);
    m_Box.m_SingleLinePress = 0;
    m_Box.OnLButtonUp(0, At(9) + 1, Row0);
    ExpectSelection(3, 9);
}

TEST_F(TextBoxMouse, MovesStoreThePointerRelativeToTheBoxAndTheBarHover)
{
    m_Box.OnMouseMove(0, X + 140, Y - 10);
    EXPECT_EQ(g_MouseX, 140);
    EXPECT_EQ(g_MouseY, -10);
    EXPECT_EQ(m_Box.m_BarHover[0], 1); // over bold, shown or not
    m_Box.OnMouseMove(0, X + 159, Y - 10);
    EXPECT_EQ(m_Box.m_BarHover[0], 0); // the gap between bold and italic
}

TEST_F(TextBoxMouse, HasTextBeforeBreak)
{
    struct Case {
        const char* text;
        int index;
        int expected;
    } const cases[] = {
        {"ab<r>", 0, 1},
        {"", 0, 0},
        {"<b></b><r>x", 0, 0},
        {"<b>x<r>", 0, 1}, // a letter right after a tag counts
        {"ab</b>c<r>", 2, 1},
        {"ab</b>", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_Box.m_Text = c.text;
        EXPECT_EQ(m_Box.HasTextBeforeBreak(c.index), c.expected);
    }
}
