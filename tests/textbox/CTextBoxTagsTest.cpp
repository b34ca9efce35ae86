/*
 * Checks how a box keeps its tagged text tidy and its indexes off tags. Each case sets text, caret
 * and selection end, calls one method, then compares the text and both indexes. Indexes count
 * characters of the tagged text, so each removed tag moves any later index down by the tag's
 * length.
 */
#include "CTextBoxFixture.h"

using TextBoxTags = TextBoxTest;

namespace {
// The NormaliseCaret cases leave expected empty and check only the two indexes.
struct IndexCase {
    const char* text;
    int caret;
    int selectionEnd;
    const char* expected;
    int expectedCaret;
    int expectedSelectionEnd;
};
} // namespace

TEST_F(TextBoxTags, TidyTags)
{
    const IndexCase cases[] = {
        // one "<c>" per paragraph, one "</c>" per paragraph (the last)
        {"<c>a<c>b", 8, 8, "<c>ab", 5, 5},
        {"<c>a<r><c>b", 11, 11, "<c>a<r><c>b", 11, 11},
        {"<c>a</c>b<c>c</c>", 17, 17, "<c>abc</c>", 10, 10},
        // the empty pair the caret stands in survives, others go
        {"<b></b>x", 3, 3, "<b></b>x", 3, 3},
        {"x<b></b>", 1, 8, "x", 1, 1},
        {"<i></i>a<u></u>b", 16, 16, "ab", 2, 2},
        // an opener that repeats an open style
        {"<b>a<b>b</b>", 12, 5, "<b>ab</b>", 9, 4},
        {"<b>a</b><b>b</b>", 16, 16, "<b>a</b><b>b</b>", 16, 16},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(c.text, c.caret, c.selectionEnd);
        // In "<b>a<b>b</b>" the inner "<b>" at 4 goes, so 12 becomes 9 and the selection end 5,
        // inside that tag, lands on its start at 4.
        m_Box.TidyTags();
        EXPECT_EQ(m_Box.m_Text, c.expected);
        EXPECT_EQ(m_Box.m_CaretIndex, c.expectedCaret);
        EXPECT_EQ(m_Box.m_SelectionEnd, c.expectedSelectionEnd);
    }
}

TEST_F(TextBoxTags, EmptyPairGoesOnceTheCaretLeavesIt)
{
    SetText("a<b></b>", 4, 4);
    m_Box.TidyTags();
    EXPECT_EQ(m_Box.m_Text, "a<b></b>");
    m_Box.m_CaretIndex = m_Box.m_SelectionEnd = 1;
    m_Box.TidyTags();
    EXPECT_EQ(m_Box.m_Text, "a");
}

TEST_F(TextBoxTags, NormaliseCaretMovesIndexesOutOfTags)
{
    const IndexCase cases[] = {
        {"<b>abc", 1, 2, "", 0, 0},
        {"ab</b>cd", 4, 3, "", 2, 2},
        {"<c>abc</c>", 0, 10, "", 3, 6},        // into the centred text
        {"ab</c>cd", 6, 6, "", 2, 2},
        {"ab<r><c>cd", 5, 5, "", 8, 8},
        {"ab<r><c>cd", 5, 10, "", 8, 10},
        {"ab<b>", 4, 4, "", 2, 2},              // a tag at the very end too
        {"abc", -3, 99, "", 0, 3},
    };
    // Indexes inside style tags fall back to the tag's start, as 4 in "ab</b>cd" becomes 2;
    // centring tags push them into the centred text, as 5 in "ab<r><c>cd" becomes 8. Out-of-range
    // indexes are clamped, so -3 and 99 become 0 and 3.
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.caret);
        SetText(c.text, c.caret, c.selectionEnd);
        m_Box.NormaliseCaret();
        EXPECT_EQ(m_Box.m_CaretIndex, c.expectedCaret);
        EXPECT_EQ(m_Box.m_SelectionEnd, c.expectedSelectionEnd);
    }
}

TEST_F(TextBoxTags, NormaliseCaretTakesTheStylesAtBothEnds)
{
    // Caret 4 sits between the bold "a" and "b", and end 14 follows the italic "cd"; one bold
    // letter at 8 pixels puts the caret at Left + 8.
    SetText("<b>ab</b><i>cd", 4, 14);
    m_Box.NormaliseCaret();
    EXPECT_EQ(m_Box.m_BoldAtStart, 1);
    EXPECT_EQ(m_Box.m_ItalicAtStart, 0);
    EXPECT_EQ(m_Box.m_BoldAtEnd, 0);
    EXPECT_EQ(m_Box.m_ItalicAtEnd, 1);
    // and lays the box out again
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left + 8, Top));
}

TEST_F(TextBoxTags, FindLast)
{
    EXPECT_EQ(CTextBox::FindLast("a<c>b<c>", "<c>"), 5);
    EXPECT_EQ(CTextBox::FindLast("abc", "<c>"), -1);
    EXPECT_EQ(CTextBox::FindLast("ab", "abc"), -1);
    // A match starting exactly at the given index counts, so 5 finds the tag at 5 while 4 falls
    // back to 1.
    EXPECT_EQ(CTextBox::FindLastFrom("a<c>b<c>", "<c>", 4), 1);
    EXPECT_EQ(CTextBox::FindLastFrom("a<c>b<c>", "<c>", 5), 5);
    EXPECT_EQ(CTextBox::FindLastFrom("a<c>b<c>", "<c>", 0), -1);
}

TEST_F(TextBoxTags, LineMarkerToggles)
{
    // Rows are 16 pixels from Y and numbered from 1; a zero entry is an empty slot.
    m_Box.m_CaretPoint = CPoint(0, Y + 32); // row 3
    m_Box.ToggleLineMarker();
    EXPECT_EQ(m_Box.m_LineMarkers[0], 3);
    m_Box.ToggleLineMarker();
    EXPECT_EQ(m_Box.m_LineMarkers[0], 0);

    for (int i = 0; i < 200; ++i)
        m_Box.m_LineMarkers[i] = i + 1;
    // The last slot keeps its old 200 after the shift.
    m_Box.ToggleLineMarker(); // removes 3: later entries move down
    EXPECT_EQ(m_Box.m_LineMarkers[2], 4);
    EXPECT_EQ(m_Box.m_LineMarkers[198], 200);
    EXPECT_EQ(m_Box.m_LineMarkers[199], 200);
    m_Box.m_CaretPoint = CPoint(0, Y + 16 * 500); // a row the full table lacks
    m_Box.ToggleLineMarker();
    EXPECT_EQ(m_Box.m_LineMarkers[199], 200);
}

TEST_F(TextBoxTags, RemoveEmptyBold)
{
    // Caret 4 lies inside the first removed pair and moves to 1; end 9 loses seven characters and
    // becomes 2.
    SetText("a<b></b>b<b></b>", 4, 9);
    m_Box.RemoveEmptyBold();
    EXPECT_EQ(m_Box.m_Text, "ab<b></b>"); // the pair ending the text stays
    EXPECT_EQ(m_Box.m_CaretIndex, 1);
    EXPECT_EQ(m_Box.m_SelectionEnd, 2);
}
