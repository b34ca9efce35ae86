#include "CTextBoxFixture.h"

using TextBoxLayout = TextBoxTest;

namespace {
// Index:   0         1         2         3         4
//          0123456789012345678901234567890123456789012345678
const char* const g_Paragraphs = "Hello world again<r><c>Mid</c><r><b>Bold</b> end";
} // namespace

TEST_F(TextBoxLayout, CaretPointsFollowWrapsBreaksAndCentring)
{
    struct Case {
        int index;
        int x;
        int y;
    } const cases[] = {
        {0, Left, Top},
        {3, Left + 21, Top},
        {5, Left + 35, Top},           // end of "Hello": the row wrapped here
        {6, Left, Top + 16},           // "world" starts row 1 without its space
        {12, Left, Top + 32},          // "again" on row 2
        {17, Left + 35, Top + 32},
        {20, Left, Top + 48},          // just after the break: start of the next row
        {24, Left + 24 + 7, Top + 48}, // "Mid" centred: (70 - 21) / 2 = 24
        {36, Left, Top + 64},
        {48, Left + 32 + 28, Top + 64}, // "Bold" is 8 a letter, " end" 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SetText(g_Paragraphs, c.index, c.index);
        m_Box.Relayout();
        EXPECT_EQ(m_Box.m_CaretPoint, CPoint(c.x, c.y));
        EXPECT_EQ(m_Box.m_SelEndPoint.y, c.index == 20 ? Top + 32 : c.y);
    }
}

TEST_F(TextBoxLayout, SelectionEndAfterABreakStaysAtTheEndOfItsRow)
{
    SetText(g_Paragraphs, 6, 20);
    m_Box.Relayout();
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left, Top + 16));
    EXPECT_EQ(m_Box.m_SelEndPoint, CPoint(Left + 35, Top + 32));
}

TEST_F(TextBoxLayout, CaretAfterABreakInACentredParagraphStandsInTheMiddle)
{
    SetText("<c>ab<r>", 8, 8);
    m_Box.Relayout();
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left + 35, Top + 16));
    EXPECT_EQ(m_Box.m_CentredAtStart, 1);

    SetText("<c>ab</c><r>", 12, 12);
    m_Box.Relayout();
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left, Top + 16));
    EXPECT_EQ(m_Box.m_CentredAtStart, 0);
}

TEST_F(TextBoxLayout, MeasureLineWidthStopsAtTheRowEnd)
{
    m_Box.m_Text = g_Paragraphs;
    EXPECT_EQ(m_Box.MeasureLineWidth(0), 35);
    m_Box.m_RunBold = 1; // measured in the style in force, which it keeps
    EXPECT_EQ(m_Box.MeasureLineWidth(0), 40);
    EXPECT_EQ(m_Box.MeasureLineWidth(33), 32 + 28);
    EXPECT_EQ(m_Box.m_RunBold, 1);
}

TEST_F(TextBoxLayout, ScrollingKeepsTheCaretInView)
{
    // Ten rows of 16 pixels in a box 100 high (text area 96).
    m_Box.m_Text = "1<r>2<r>3<r>4<r>5<r>6<r>7<r>8<r>9<r>10";
    m_Box.m_ContentHeight = 160;
    m_Box.m_CaretIndex = m_Box.m_SelectionEnd = m_Box.m_Text.GetLength();
    m_Box.PlaceCaretAndScroll();
    // Row 9 lies 145 deep: scrolled so the row ends 5 pixels above the bottom,
    // no further than the last page.
    EXPECT_EQ(m_Box.m_ScrollY, 160 - 96);
    EXPECT_EQ(m_Box.m_CaretPoint.y, Top + 9 * 16);
    EXPECT_EQ(m_Box.m_ScrollRange, 96);

    m_Box.m_CaretIndex = m_Box.m_SelectionEnd = 0;
    m_Box.PlaceCaretAndScroll();
    EXPECT_EQ(m_Box.m_ScrollY, 0);
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left, Top));
}

TEST_F(TextBoxLayout, EmptyBoxPutsTheCaretAtTheTextAreaCorner)
{
    m_Box.m_CaretPoint = CPoint(200, 200);
    m_Box.PlaceCaretAndScroll();
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left, Top));
}

TEST_F(TextBoxLayout, StyleFlagsComeFromTheTagsBeforeEachEnd)
{
    SetText("<b>ab<i>cd</b>ef", 4, 12);
    m_Box.UpdateStyleFlags();
    EXPECT_EQ(m_Box.m_BoldAtStart, 1);
    EXPECT_EQ(m_Box.m_ItalicAtStart, 0);
    EXPECT_EQ(m_Box.m_BoldAtEnd, 0);
    EXPECT_EQ(m_Box.m_ItalicAtEnd, 1);
}

TEST_F(TextBoxLayout, SingleLineBoxDoesNotWrap)
{
    CTextBox box;
    Place(box, 91, 19, false);
    box.m_Text = "a long line that runs past the edge";
    box.m_CaretIndex = box.m_SelectionEnd = box.m_Text.GetLength();
    box.Relayout();
    EXPECT_EQ(box.m_CaretPoint, CPoint(Left + 7 * box.m_Text.GetLength(), Top));
}

TEST_F(TextBoxLayout, MultiLineTakesRoomForTheScrollBarEachTime)
{
    CTextBox box;
    box.m_TextRect = CRect(13, 23, 93, 119);
    box.SetMultiLine(1);
    box.SetMultiLine(1);
    EXPECT_EQ(box.m_TextRect.right, 73);
    box.SetMultiLine(0);
    EXPECT_EQ(box.m_TextRect.right, 73);
    EXPECT_EQ(box.m_MultiLine, 0);
}

TEST_F(TextBoxLayout, CentringShiftsEveryPieceOfTheRow)
{
    // Backspace at the start of a plain paragraph joins it to the centred one
    // before it: the row is centred as a whole, its pieces side by side.
    // Index:  0123456789
    struct Case {
        const char* text;
        int index;
        int x;
        int y;
    } const cases[] = {
        {"<c>ab</c>cd", 3, Left + 21, Top}, // (70 - 28) / 2
        {"<c>ab</c>cd", 5, Left + 35, Top},
        {"<c>ab</c>cd", 9, Left + 35, Top},
        {"<c>ab</c>cd", 11, Left + 49, Top},
        // the end of a centred row, before a break into a plain paragraph
        {"<c>Mid</c><r>plain", 13, Left + 24 + 21, Top},
        // an empty row of a centred paragraph has its middle there
        {"<c>ab<r><r>x", 11, Left + 35, Top + 16},
        // a centred row that starts with a space and changes style
        {"<c> ab<b>cd</b>", 4, Left + 20, Top}, // (70 - 30) / 2
        {"<c> ab<b>cd</b>", 11, Left + 20 + 14 + 16, Top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.index);
        SetText(c.text, 0, c.index);
        m_Box.Relayout();
        EXPECT_EQ(m_Box.m_SelEndPoint, CPoint(c.x, c.y));
    }
}
