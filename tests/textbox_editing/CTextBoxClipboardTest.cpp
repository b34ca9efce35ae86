/*
 * Checks copy, cut and paste in the text box, and the static BalanceClipboardTags, through the
 * shared g_ClipboardText string. Each test sets the box's text, caret and selection end with the
 * fixture's Select, sends Control keys with Press, and then compares the clipboard string and the
 * box's text and indices. The expectations show a copied range getting the tags it needs to stand
 * alone: a style around it is reopened or closed, and a centred paragraph is wrapped in breaks.
 */
#include "CEditingFixture.h"

using TextBoxClipboard = TextBoxEditing;

// Indices count tag characters. In "<b>abcd</b>", 4 to 6 covers "bc", and the copy adds a bold
// pair around it because both ends lie inside bold.
TEST_F(TextBoxClipboard, CopyGivesBalancedMarkup)
{
    const struct {
        const char* what;
        const char* text;
        int caret;
        int selectionEnd;
        const char* clipboard;
    } cases[] = {
        {"inside bold, without tags", "<b>abcd</b>", 4, 6, "<b>bc</b>"},
        {"a closer first", "<b>ab</b>c", 4, 10, "<b>b</b>c"},
        {"an opener left open", "a<b>bc</b>", 0, 5, "a<b>b</b>"},
        {"inside a centred paragraph", "<c>abcd</c>", 4, 6, "<r><c>bc</c><r>"},
        {"a centred paragraph and the next", "<c>ab</c><r>cd", 0, 14, "<r><c>ab</c><r>cd"},
        {"a centred block after other text", "abcd<c>ef</c>gh", 0, 15, "abcd<r><c>ef</c>gh"},
        {"nothing selected in plain text", "abc", 1, 1, ""},
        {"nothing selected inside bold", "<b>ab</b>", 4, 4, "<b></b>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.text, c.caret, c.selectionEnd);
        // Seeded with a known value, so the empty-selection rows show that the copy overwrites it
        // with "" or "<b></b>" rather than leaving it alone.
        g_ClipboardText = "old";
        Press(Ctrl('C'));
        EXPECT_EQ(g_ClipboardText, c.clipboard);
        EXPECT_EQ(m_Box.m_Text, c.text); // a copy leaves the text alone
    }
}

// Cutting "bc" out of bold closes and reopens the bold at the cut. Caret and selection end both
// land at 4, just after "a" and before its closer.
TEST_F(TextBoxClipboard, CutRemovesTheSelectionWithABridge)
{
    Select("<b>abcd</b>", 4, 6);
    Press(Ctrl('X'));
    EXPECT_EQ(g_ClipboardText, "<b>bc</b>");
    ExpectText("<b>a</b><b>d</b>", 4);
    EXPECT_EQ(m_Box.m_SelectionEnd, 4);
}

// Pasting the 9-character "<b>bc</b>" over the selected "y" (1 to 2) of the second box gives
// "x<b>bc</b>z", with the caret at 1 + 9 = 10, after the closer.
TEST_F(TextBoxClipboard, PasteInAnotherBoxReplacesItsSelection)
{
    Select("<b>abcd</b>", 4, 6);
    Press(Ctrl('C'));

    CTextBox other;
    Place(other, 91, 100, true);
    other.m_Text = "xyz";
    other.m_CaretIndex = 1;
    other.m_SelectionEnd = 2;
    Press(other, Ctrl('V'));
    EXPECT_EQ(other.m_Text, "x<b>bc</b>z");
    EXPECT_EQ(other.m_CaretIndex, 10);
    EXPECT_EQ(other.m_SelectionEnd, 10);
}

// An empty copy clears the clipboard, so the paste that follows inserts nothing and the caret
// stays at 1.
TEST_F(TextBoxClipboard, CopyOfNothingPastesNothing)
{
    Select("abc", 1, 1);
    Press(Ctrl('C'));
    Press(Ctrl('V'));
    ExpectText("abc", 1);
}

// The balancing works in place on g_ClipboardText. Unmatched openers and closers are removed and
// matched pairs are kept, as each row's before and after show.
TEST_F(TextBoxClipboard, BalanceClipboardTagsDropsTagsWithoutPartner)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"a</b>b<i>c<b>d<u>e</u>", "abcd<u>e</u>"},
        {"<b>Ann</b> and <i>Tom</i>", "<b>Ann</b> and <i>Tom</i>"},
        {"a</c>b<c>c</c>d<c>e", "ab<c>c</c>de"}, // one dangling tag at each end
        {"</b></i>x<i><b>", "x"},                 // every pair on its own
        {"<b>x<b>y</b>", "<b>xy</b>"},           // an opener while the style is on
        {"<b>a</b></b>", "<b>a</b>"},            // a closer while the style is off
    };
    for (const Case& c : cases) {
        g_ClipboardText = c.before;
        CTextBox::BalanceClipboardTags();
        EXPECT_EQ(g_ClipboardText, c.after) << c.before;
    }
}
