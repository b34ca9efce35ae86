/*
 * Checks caret moves that depend on layout: Up, Down, Home and End follow the displayed rows of
 * wrapped text, and m_CaretPoint follows the caret. Each row places an empty selection at the
 * given caret, presses one key, and expects a new caret index with the text unchanged. Positions
 * depend on the fixture's box width, which fits ten letters a row.
 */
#include "CEditingFixture.h"

using TextBoxLineMoves = TextBoxEditing;

TEST_F(TextBoxLineMoves, UpDownHomeAndEndFollowTheDisplayedRows)
{
    // Ten letters a row: "one two three four" shows as "one two" / "three"
    // / "four" (the space before "three" counts when it is fitted).
    const char* const wrapped = "one two three four";
    // In "one two three four", "three" starts at 8. Down from 2 keeps column 2 and lands on 10.
    // Down from 6 would pass the end of "three", so the caret stops at 13. Tag characters are not
    // counted as columns, so Up from 19 in the styled row lands on 6.
    const struct {
        const char* what;
        const char* text;
        int caret;
        UINT key;
        int expected;
    } cases[] = {
        {"Down keeps the column across a wrap", wrapped, 2, VK_DOWN, 10},
        {"Up keeps it back", wrapped, 10, VK_UP, 2},
        {"Up onto a row as long", wrapped, 18, VK_UP, 12},
        {"Down onto a shorter row goes to its end", wrapped, 6, VK_DOWN, 13},
        {"Down from a wrap point", wrapped, 7, VK_DOWN, 13},
        {"Down on the last row stays", wrapped, 16, VK_DOWN, 16},
        {"Up on the first row stays", wrapped, 3, VK_UP, 3},
        {"Down onto a shorter line stops before its break", "abcdefg<r>abc<r>x", 5, VK_DOWN, 13},
        {"Down from column 0 into a centred line", "ab<r><c>cd</c>", 0, VK_DOWN, 8},
        {"Up from the start of an empty line", "ab<r><r>cd", 5, VK_UP, 0},
        {"Up from an empty line's next line lands on it", "ab<r><r>cd", 8, VK_UP, 5},
        {"Up counts letters, not tags", "<b>abc</b><r>de<i>fg</i>", 19, VK_UP, 6},
        {"Down counts letters, not tags", "<b>abc</b><r>de<i>fg</i>", 6, VK_DOWN, 19},
        {"Home goes to the displayed row's start", wrapped, 12, VK_HOME, 8},
        {"Home at the end of the text", wrapped, 18, VK_HOME, 14},
        {"Home on a following paragraph", "ab<r>cd", 6, VK_HOME, 5},
        {"End goes to the paragraph's end past wraps", wrapped, 9, VK_END, 18},
        {"End stops before the closing tags and the break", "<b>text</b><r>x", 4, VK_END, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.text, c.caret, c.caret);
        Press(c.key);
        EXPECT_EQ(m_Box.m_CaretIndex, c.expected);
        EXPECT_EQ(m_Box.m_Text, c.text);
    }
}

// Both Down moves keep x at Left + 14 for column 2, and each one adds 16 pixels to y, one row's
// height.
TEST_F(TextBoxLineMoves, CaretPointFollowsTheMove)
{
    Select("one two three four", 2, 2);
    Press(VK_DOWN);
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left + 14, Top + 16));
    Press(VK_DOWN);
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left + 14, Top + 32));
}
