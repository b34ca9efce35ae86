#include "CEditingFixture.h"

#include <vector>

using TextBoxUndo = TextBoxEditing;

TEST_F(TextBoxUndo, TypingIsTakenBackLetterByLetter)
{
    Select("", 0, 0);
    Type("abc");
    for (int left = 2; left >= 0; --left) {
        Press(Ctrl('Z'));
        EXPECT_EQ(m_Box.m_Text, CString("abc").Left(left));
        EXPECT_EQ(m_Box.m_CaretIndex, left);
    }
    Press(Ctrl('Z')); // nothing left to undo
    ExpectText("", 0);
}

TEST_F(TextBoxUndo, UndoRestoresTheReplacedSelectionAndItsStyles)
{
    Select("one <b>two</b> three", 7, 10);
    Press(Char('x'));
    EXPECT_EQ(m_Box.m_Text, "one <b>x</b> three");
    Press(Ctrl('Z'));
    ExpectText("one <b>two</b> three", 7);
    EXPECT_EQ(m_Box.m_SelectionEnd, 10);
    EXPECT_EQ(m_Box.m_BoldAtStart, 1);
    EXPECT_EQ(m_Box.m_BoldAtEnd, 1);
}

// Every change is a step, so going back step by step passes through exactly
// the texts the edits went through, whatever the mix of keys, clipboard and
// formatting.
TEST_F(TextBoxUndo, StepsBackThroughTypingCutPasteAndToggles)
{
    Select("one <b>two</b> three", 0, 0);
    std::vector<CString> texts{m_Box.m_Text};
    auto step = [&] { texts.push_back(m_Box.m_Text); };

    Press(VK_END); // a step that moves only the caret
    step();
    Type("!");
    step();
    SelectRange(7, 10); // "two"
    Press(Ctrl('X'));
    step();
    Press(VK_HOME);
    step();
    Press(Ctrl('V'));
    step();
    SelectRange(0, 3);
    m_Box.ToggleItalic();
    step();
    SelectRange(3, 3);
    m_Box.ToggleBold(); // an empty pair waits around the caret...
    step();
    Press(VK_RIGHT); // ...and goes when the caret leaves it
    EXPECT_EQ(m_Box.m_Text, texts[texts.size() - 2]);
    step();
    m_Box.AlignSelection(1);
    step();
    Press(VK_RETURN);
    step();
    Press(VK_BACK);
    step();
    Press(VK_BACK);
    step();

    for (size_t i = texts.size() - 1; i-- > 0;) {
        SCOPED_TRACE(i);
        Press(Ctrl('Z'));
        EXPECT_EQ(m_Box.m_Text, texts[i]);
    }
    Press(Ctrl('Z'));
    EXPECT_EQ(m_Box.m_Text, "one <b>two</b> three");
}

TEST_F(TextBoxUndo, TextAssignedByTheFormStartsAFreshChain)
{
    Select("", 0, 0);
    Type("ab");
    m_Box.m_Text = "hello"; // the form loads another record
    m_Box.m_CaretIndex = m_Box.m_SelectionEnd = 0;
    Press(Ctrl('Z'));
    EXPECT_EQ(m_Box.m_Text, "hello");

    Press(Ctrl(VK_END));
    Type("!");
    Press(Ctrl('Z'));
    ExpectText("hello", 5);
    Press(Ctrl('Z'));
    EXPECT_EQ(m_Box.m_Text, "hello");
}

TEST_F(TextBoxUndo, UndoOfEnterInACentredParagraphPutsTheSpacesBack)
{
    Select("<c>ab  cd</c>", 6, 6);
    Press(VK_RETURN);
    EXPECT_EQ(m_Box.m_Text, "<c>ab</c><r><c>cd</c>");
    Press(Ctrl('Z'));
    ExpectText("<c>ab  cd</c>", 6);
}

TEST_F(TextBoxUndo, CaretOnlyStepsAndNoRedo)
{
    Select("abc", 1, 1);
    Press(VK_END);
    EXPECT_EQ(m_Box.m_CaretIndex, 3);
    Press(Ctrl('Z')); // End is a step of its own
    ExpectText("abc", 1);

    Type("x");
    Press(VK_LEFT); // arrows record nothing
    Press(VK_LEFT);
    Press(Ctrl('Z'));
    ExpectText("abc", 1);
    Type("y");
    Press(Ctrl('Z')); // takes back "y"; the "x" undone before stays undone
    ExpectText("abc", 1);
}

// A box the form empties holds nothing of its text before: typing takes no
// style of the old caret, and an undo cannot bring the old text back, even
// when the box's own edits had emptied it already.
TEST_F(TextBoxUndo, AnEmptiedBoxTakesNoStyleOrStepOfTheTextBefore)
{
    Select("", 0, 0);
    m_Box.ToggleUnderline();
    Type("ab");
    m_Box.SelectAll();
    Press(Ctrl('X'));
    m_Box.SetText("");
    Press(Ctrl('Z'));
    ExpectText("", 0);
    Type("c");
    ExpectText("c", 1);
    EXPECT_EQ(m_Box.m_UnderlineAtStart, 0);
}
