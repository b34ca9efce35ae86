#include "CTextBoxFixture.h"

#include <vector>

namespace {

struct ExpectedRun {
    const char* text;
    int skipped;
    int pos;
    int bold;
};

struct RunCase {
    const char* text;
    std::vector<ExpectedRun> runs;
};

} // namespace

using TextBoxRuns = TextBoxTest;

TEST_F(TextBoxRuns, NextRunReadsTagsAsSwitches)
{
    const RunCase cases[] = {
        {"ab<b>cd</b>ef", {{"ab", 0, 2, 0}, {"cd", 3, 7, 1}, {"ef", 4, 13, 0}}},
        // never opens and closes one style in a call
        {"<b></b>x", {{"", 3, 3, 1}, {"x", 4, 8, 0}}},
        {"</b><b>x", {{"", 4, 4, 0}, {"x", 3, 8, 1}}},
        // a break counts the tags before it
        {"ab<b><r>cd", {{"ab", 0, 2, 0}, {"<r>", 6, 8, 1}, {"cd", 0, 10, 1}}},
        // closing a style that is off changes nothing; not a stack
        {"<b><b>a</b>b", {{"a", 6, 7, 1}, {"b", 4, 12, 0}}},
        // a "<" that starts no tag is text, as is a tag cut short by the end
        {"a<x>b</c", {{"a<x>b</c", 0, 8, 0}}},
        {"ab<b>", {{"ab", 0, 2, 0}, {"", 3, 5, 1}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.text);
        m_Box.m_Text = c.text;
        m_Box.m_RunBold = 0;
        int pos = 0;
        for (const ExpectedRun& expected : c.runs) {
            int skipped = -1;
            EXPECT_EQ(m_Box.NextRun(pos, skipped), expected.text);
            EXPECT_EQ(skipped, expected.skipped);
            EXPECT_EQ(pos, expected.pos);
            EXPECT_EQ(m_Box.m_RunBold, expected.bold);
        }
        EXPECT_EQ(pos, m_Box.m_Text.GetLength());
    }
}

TEST_F(TextBoxRuns, NextRunFollowsEveryStyle)
{
    m_Box.m_Text = "<i><u><c>a</c></u>b";
    int pos = 0;
    int skipped = 0;
    EXPECT_EQ(m_Box.NextRun(pos, skipped), "a");
    EXPECT_TRUE(m_Box.m_RunItalic && m_Box.m_RunUnderline && m_Box.m_RunCentred);
    EXPECT_EQ(m_Box.NextRun(pos, skipped), "b");
    EXPECT_EQ(skipped, 8);
    EXPECT_TRUE(m_Box.m_RunItalic && !m_Box.m_RunUnderline && !m_Box.m_RunCentred);
}

TEST_F(TextBoxRuns, DropLastWord)
{
    EXPECT_EQ(CTextBox::DropLastWord("one two three  "), "one two");
    EXPECT_EQ(CTextBox::DropLastWord("one"), "");
    EXPECT_EQ(CTextBox::DropLastWord(" one"), "");
}

TEST_F(TextBoxRuns, FitRunBreaksWholeWordsFirstThenCharacters)
{
    struct Case {
        const char* run;
        int lineX;
        const char* piece;
        int cut;
    } const cases[] = {
        {"hello", 0, "hello", 0},
        {"hello world", 0, "hello", 1},   // the second word goes to the next row
        {"ab cd ef gh", 0, "ab cd ef", 1},
        {"abcdefghijkl", 0, "abcdefghij", 1}, // a word wider than the row
        {"<r>", 0, "", 1},
        {"ab cdefgh", 49, "ab", 1},
        {" world", 35, "", 1},            // a word after a space moves whole
        {"world", 36, "", 1},
        {"helloworld  ", 0, "helloworld", 1}, // trailing spaces hang past the edge
        {"hello", 70, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        BYTE cut = 9;
        const CString piece = m_Box.FitRun(c.run, c.lineX, cut);
        EXPECT_EQ(piece, c.piece);
        EXPECT_EQ(cut, c.cut);
        // the rest is given back to the text by length, so a piece is a prefix
        EXPECT_EQ(CString(c.run).Left(piece.GetLength()), piece);
    }
}

TEST_F(TextBoxRuns, FitRunMeasuresInTheStyleFont)
{
    m_Box.m_RunBold = 1; // 8 pixels a character
    BYTE cut = 0;
    EXPECT_EQ(m_Box.FitRun("abcdefghij", 0, cut), "abcdefgh");
    EXPECT_EQ(cut, 1);
}

TEST_F(TextBoxRuns, FitRunAlwaysMovesOnInARowNarrowerThanALetter)
{
    m_Box.m_TextRect.right = m_Box.m_TextRect.left + 5;
    BYTE cut = 0;
    EXPECT_EQ(m_Box.FitRun("abc", 0, cut), "a");
    EXPECT_EQ(cut, 1);
}

namespace {
class CWideMeasurer : public ITextMeasurer {
public:
    int TextWidth(const CString& text, CTextStyle style) override { return text.GetLength() * (style.bold ? 6 : 5) * m_Scale; }
    int m_Scale = 1;
};
} // namespace

TEST_F(TextBoxRuns, NextLineMeasuresWithTheGivenMeasurer)
{
    CWideMeasurer wide;
    wide.m_Scale = 2; // 10 pixels a character
    BYTE cut = 0;
    EXPECT_EQ(m_Box.NextLine("ab cd ef gh", 0, cut, wide), "ab cd");
    EXPECT_EQ(cut, 1);
    EXPECT_EQ(m_Box.NextLine("ab", 0, cut, wide), "ab");
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(m_Box.NextLine("abcdefghij", 0, cut, wide), "abcdefg"); // a word wider than the row
    EXPECT_EQ(cut, 1);
}

TEST_F(TextBoxRuns, MeasureRunGivesThePrintedWidthOfOneLine)
{
    CWideMeasurer print; // 5 pixels, 6 in bold
    m_Box.m_Text = "ab<b>cd</b><r>ef";
    m_Box.m_RunItalic = 1; // the caller's parser state survives
    EXPECT_EQ(m_Box.MeasureRun(0, m_Measurer, print, 500), 2 * 5 + 2 * 6);
    EXPECT_EQ(m_Box.m_RunItalic, 1);
    EXPECT_EQ(m_Box.m_RunBold, 0);

    // Breaks come from the screen fonts: the first row holds "hello" only,
    // and the second row starts without its space.
    m_Box.m_Text = "hello world";
    m_Box.m_RunItalic = 0;
    EXPECT_EQ(m_Box.MeasureRun(0, m_Measurer, print, 500), 5 * 5);
    EXPECT_EQ(m_Box.MeasureRun(5, m_Measurer, print, 500), 5 * 5);
}
