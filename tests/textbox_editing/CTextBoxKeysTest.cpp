/*
 * Drives the text box with key presses to test editing, caret moves, typed characters and the
 * number filters. Most tests are tables of cases: each row sets up the text and selection with
 * Select, or places a fresh box, sends each KeyPress through Press in order, and then compares
 * m_Text, m_CaretIndex and m_SelectionEnd. The number tests switch the numeric locale for a scope
 * with CNumericLocale and read refusals with TakeEntryRefusal after each key. Every index counts
 * all characters of the markup, tags included.
 */
#include "CEditingFixture.h"

#include "textbox/CNumberEntry.h"
#include "tests/support/CNumericLocale.h"

#include <vector>

using TextBoxKeys = TextBoxEditing;

namespace {
// One table row: the starting text and indices, the keys sent in order, and the state expected
// after the last key.
struct EditCase {
    const char* what;
    const char* text;
    int caret;
    int selectionEnd;
    std::vector<KeyPress> keys;
    const char* expected;
    int expectedCaret;
    int expectedSelectionEnd;
};
} // namespace

TEST_F(TextBoxKeys, EditsKeepTheMarkupBalanced)
{
    // In the first row, 4 to 6 is "bc" in "<b>abcd</b>". The typed x replaces it and the bold is
    // split at the cut, leaving the caret at 5, just after x. In the Control End row, the caret
    // goes to the text's end, 7, while the selection end stays at 1.
    const EditCase cases[] = {
        {"typing over a selection inside bold keeps the word bold", "<b>abcd</b>", 4, 6, {Char('x')},
         "<b>ax</b><b>d</b>", 5, 5},
        {"joining a centred paragraph to a plain one uncentres it", "<c>ab</c><r>cd", 4, 13, {KeyPress{VK_DELETE}},
         "ad", 1, 1},
        {"joining a plain paragraph to a centred one centres it", "ab<r><c>cd</c>", 1, 9, {KeyPress{VK_BACK}},
         "<c>ad</c>", 4, 4},
        {"Enter in a centred paragraph splits it and drops the spaces", "<c>ab  cd</c>", 6, 6, {KeyPress{VK_RETURN}},
         "<c>ab</c><r><c>cd</c>", 15, 15},
        {"Enter in a plain paragraph", "ab cd", 2, 2, {KeyPress{VK_RETURN}}, "ab<r>cd", 5, 5},
        {"Backspace after a break takes the whole break", "ab<r>cd", 5, 5, {KeyPress{VK_BACK}}, "abcd", 2, 2},
        {"Backspace after a closer takes the last bold letter", "<b>ab</b>c", 9, 9, {KeyPress{VK_BACK}},
         "<b>a</b>c", 4, 4},
        {"Backspace over the only bold letter leaves no empty pair", "a<b>b</b>", 5, 5, {KeyPress{VK_BACK}}, "a", 1, 1},
        {"Delete before an opener takes the letter behind it", "x<b>ab</b>", 1, 1, {KeyPress{VK_DELETE}},
         "x<b>b</b>", 1, 1},
        {"Delete before a break takes the whole break", "ab<r>cd", 2, 2, {KeyPress{VK_DELETE}}, "abcd", 2, 2},
        {"typing at the end of a centred paragraph stays inside it", "<c>ab</c>", 5, 5, {Char('x')}, "<c>abx</c>", 6, 6},
        {"Left from a centred paragraph's start reaches the end of the one before", "a<r><c>b", 7, 7,
         {KeyPress{VK_LEFT}}, "a<r><c>b", 1, 1},
        {"Right at a paragraph's end goes into the centred one after it", "a<r><c>b", 1, 1, {KeyPress{VK_RIGHT}},
         "a<r><c>b", 7, 7},
        {"arrows step over tags as if they were not there", "a<b>bc</b>d", 1, 1,
         {KeyPress{VK_RIGHT}, KeyPress{VK_RIGHT}, KeyPress{VK_RIGHT}, KeyPress{VK_LEFT}}, "a<b>bc</b>d", 10, 10},
        {"Left from a selection goes one before its start", "abcd", 1, 3, {KeyPress{VK_LEFT}}, "abcd", 0, 0},
        {"Control with an arrow selects; the next letter replaces it", "abc", 1, 1,
         {Ctrl(VK_RIGHT), Char('x')}, "axc", 2, 2},
        {"Control with a letter types nothing and keeps the selection", "abc", 1, 2, {Ctrl('A'), Ctrl('B')}, "abc", 1,
         2},
        {"less-than goes in at the selection's start and leaves the text", "abc", 1, 2,
         {KeyPress{VK_OEM_COMMA, "<", Shift}}, "a<bc", 2, 2},
        {"Space replaces a selection", "ab cd", 0, 3, {KeyPress{VK_SPACE, " "}}, " cd", 1, 1},
        {"Control End and Control Home", "ab<r>cd", 1, 1, {Ctrl(VK_END)}, "ab<r>cd", 7, 1},
    };
    // Rows with several keys test sequences; for example, Control with Right selects "b" and the
    // next letter replaces it.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.text, c.caret, c.selectionEnd);
        for (const KeyPress& key : c.keys)
            Press(key);
        EXPECT_EQ(m_Box.m_Text, c.expected);
        EXPECT_EQ(m_Box.m_CaretIndex, c.expectedCaret);
        EXPECT_EQ(m_Box.m_SelectionEnd, c.expectedSelectionEnd);
    }
}

// Each KeyPress carries the virtual key and the string the layout produced. The box types that
// string rather than a letter worked out from the key code, so é, @ and the backslash go in as
// given, while F5 or a Control chord types nothing.
TEST_F(TextBoxKeys, TypedCharactersComeFromTheUsersLayout)
{
    const struct {
        KeyPress key;
        const char* expected;
    } cases[] = {
        {{'E', "é"}, "é"},
        {{'2', "@", Shift}, "@"},         // a US layout's Shift+2
        {{VK_OEM_8, "`"}, "`"},           // a key the UK table never had
        {{VK_OEM_102, "\\"}, "\\"},       // the extra key of ISO keyboards
        {{'A', "A"}, "A"},                // Caps Lock is already in the text
        {{VK_F5, ""}, ""},                // types nothing
        {{'B', "b", Control}, ""},        // Control types nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Select("", 0, 0);
        Press(c.key);
        EXPECT_EQ(m_Box.m_Text, c.expected);
        // The caret is expected just after the typed text, at its length as CString measures it;
        // when nothing is typed it stays at 0.
        EXPECT_EQ(m_Box.m_CaretIndex, CString(c.expected).GetLength());
    }
}

// Every row starts a fresh box from PlaceNumberBox, which the expectations show holds "12" with
// the caret at 2.
TEST_F(TextBoxKeys, DigitAndDecimalFilters)
{
    // Held for the whole test, so the C locale's point is the decimal separator in these rows.
    CNumericLocale language("C");
    // The keypad decimal row sends "," as its text, yet "." goes in, so that key follows the
    // locale rather than its own text. The undo row shows that Control Z still gets past the digit
    // filter.
    const struct {
        const char* what;
        bool decimal;
        std::vector<KeyPress> keys;
        const char* expected;
        int caret;
    } cases[] = {
        {"a digit", false, {Char('5')}, "125", 3},
        {"a keypad digit", false, {KeyPress{VK_NUMPAD0 + 7, "7"}}, "127", 3},
        {"Shift+4 types a sign", false, {KeyPress{'4', "$", Shift}}, "12", 2},
        {"a point in a digits box", false, {Char('.')}, "12", 2},
        {"a layout that types a sign on the digit row", false, {KeyPress{'1', "&"}}, "12", 2},
        {"and the digit with Shift", false, {KeyPress{'1', "1", Shift}}, "121", 3},
        {"Backspace", false, {KeyPress{VK_BACK}}, "1", 1},
        {"Shift with a move", false, {KeyPress{VK_LEFT, "", Shift}}, "12", 2},
        {"Space", false, {Char(' ')}, "12", 2},
        {"paste", false, {Ctrl('V')}, "12", 2},
        {"undo still works", false, {Char('3'), Ctrl('Z')}, "12", 2},
        {"one point only", true, {Char('.'), Char('5'), Char('.')}, "12.5", 4},
        {"the keypad's decimal key gives the decimal point", true, {KeyPress{VK_DECIMAL, ","}}, "12.", 3},
        {"a letter in a decimal box", true, {Char('a')}, "12", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTextBox box;
        PlaceNumberBox(box, c.decimal);
        // The clipboard holds a digit, so the paste row shows that paste is refused even when what
        // it would insert passes the filter.
        g_ClipboardText = "9";
        for (const KeyPress& key : c.keys)
            Press(box, key);
        EXPECT_EQ(box.m_Text, c.expected);
        EXPECT_EQ(box.m_CaretIndex, c.caret);
    }
}

// Separators as the desktop's language writes numbers. A count box takes
// none; an amount box takes the grouping in threes and no decimal
// separator; a price box takes the grouping and one decimal separator (and
// the point where the grouping cannot explain it). Each refusal is told at
// once, and the digits typed straight after a refused separator stay out
// until another key, so 12,50 never becomes 1250.
TEST_F(TextBoxKeys, SeparatorsGoInAsTheDesktopWritesNumbersOrAreRefusedAloud)
{
    const char* c = "C";
    const char* english = CNumericLocale::kPoint;
    const char* german = CNumericLocale::kComma;
    const char* french = CNumericLocale::kSpace;
    // Only the first 40 characters of the grouping notice are compared, because its example number
    // changes with the language; for the same reason each refusal collected below is cut to the
    // expected message's length.
    const CString grouping = CNumberEntry::GroupingNotice().Left(40); // the example differs by language
    // Count is placed with neither flag set, Price with the first flag and Amount with the second,
    // as the call in the loop shows.
    enum Box { Count, Amount, Price };
    const struct {
        const char* what;
        const char* language;
        Box kind;
        const char* typed; // after "12"
        const char* expected;
        CString refusal; // empty: none
    } cases[] = {
        {"a comma in a count box", c, Count, ",50", "12", CNumberEntry::WHOLE_ONLY},
        {"a German point in a count box", german, Count, ".500", "12", CNumberEntry::WHOLE_ONLY},
        {"thousands in English", english, Amount, ",000", "12,000", {}},
        {"thousands in German", german, Amount, ".000", "12.000", {}},
        {"thousands without a language", c, Amount, ",000,000", "12,000,000", {}},
        {"an English decimal in an amount box", english, Amount, ".50", "12", CNumberEntry::WHOLE_ONLY},
        {"a German decimal in an amount box", german, Amount, ",50", "12", CNumberEntry::WHOLE_ONLY},
        {"a group of two", c, Amount, ",00,0", "12,00", grouping},
        {"a first group of four", english, Amount, "34,", "1234", grouping},
        {"a separator at once after another", english, Amount, ",,", "12,", grouping},
        {"a point in a price box", c, Price, ".50", "12.50", {}},
        {"a second point", c, Price, ".5.0", "12.5", CNumberEntry::ONE_SEPARATOR},
        {"an English price", english, Price, ",345.67", "12,345.67", {}},
        {"a decimal after a group of two", english, Price, ",34.5", "12,34", grouping},
        {"a German price", german, Price, ".345,67", "12.345,67", {}},
        {"a German comma", german, Price, ",50", "12,50", {}},
        {"a point on a German desktop", german, Price, ".50", "12.50", {}},
        {"a point after a German comma", german, Price, ",5.0", "12,5", CNumberEntry::ONE_SEPARATOR},
        {"a comma where it neither groups nor decimals", "de_CH.UTF-8", Price, ",50", "12",
         CNumberEntry::POINT_SEPARATOR},
        {"a point on a French desktop", french, Price, ".50", "12.50", {}},
        {"a point in a French amount box", french, Amount, ".500", "12", CNumberEntry::WHOLE_ONLY},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        CNumericLocale language(k.language);
        CTextBox box;
        PlaceNumberBox(box, k.kind == Price, k.kind == Amount);
        std::vector<CString> refusals;
        // Characters are sent one at a time and a refusal is read after each one. A single
        // expected entry therefore means the digits after a refused separator are held back
        // silently. For example, in C, ",00,0" lets ",00" in, refuses the second comma with the
        // grouping notice, and holds the last "0", leaving "12,00".
        for (const char* t = k.typed; *t; ++t) {
            Press(box, Char(*t));
            // Read after every key, so that each refusal is tied to the key that caused it.
            CString refusal = box.TakeEntryRefusal();
            if (!refusal.IsEmpty())
                refusals.push_back(refusal.Left(k.refusal.GetLength()));
        }
        EXPECT_EQ(box.m_Text, k.expected);
        // Exactly one refusal is expected when the row names one, and none otherwise.
        EXPECT_EQ(refusals, k.refusal.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{k.refusal});
    }

    // Another key ends the hold; a selected separator may be typed over;
    // the keypad's decimal key types the desktop's separator.
    CNumericLocale language(german);
    // German count box: the comma is refused and "5" is held. Backspace ends the hold and deletes
    // the "2", then "3" goes in, giving "13".
    CTextBox box;
    PlaceNumberBox(box, false);
    for (KeyPress key : {Char(','), Char('5'), KeyPress{VK_BACK}, Char('3')})
        Press(box, key);
    EXPECT_EQ(box.m_Text, "13");
    // The same box is turned into a decimal box by hand. With the point selected (1 to 2), a
    // German comma replaces it and no refusal is recorded.
    box.m_DigitsOnly = 0;
    box.m_DecimalOnly = 1;
    box.m_Text = "1.5";
    box.m_CaretIndex = 1;
    box.m_SelectionEnd = 2;
    Press(box, Char(','));
    EXPECT_EQ(box.m_Text, "1,5");
    EXPECT_TRUE(box.TakeEntryRefusal().IsEmpty());
    // Placing the box again as a decimal box restarts it at "12". The keypad decimal key sending
    // "." then types the German comma.
    PlaceNumberBox(box, true);
    Press(box, KeyPress{VK_DECIMAL, "."});
    EXPECT_EQ(box.m_Text, "12,");
}

// In a single-line box, Shift+End keeps the caret at 1 and moves only the selection end, to 5. In
// the fixture's m_Box, the same key leaves both at 5 and selects nothing.
TEST_F(TextBoxKeys, ShiftHomeAndShiftEndSelectOnlyInASingleLineBox)
{
    CTextBox box;
    // The last argument, false, gives the single-line box that the test's results depend on.
    Place(box, 91, 19, false);
    box.m_Text = "hello";
    box.m_CaretIndex = box.m_SelectionEnd = 1;
    Press(box, KeyPress{VK_END, "", Shift});
    EXPECT_EQ(box.m_CaretIndex, 1);
    EXPECT_EQ(box.m_SelectionEnd, 5);

    // Shift+Home from 3 leaves the caret there and moves the selection end to 0, so the next
    // letter replaces 0 to 3.
    box.m_CaretIndex = box.m_SelectionEnd = 3;
    Press(box, KeyPress{VK_HOME, "", Shift});
    EXPECT_EQ(box.m_SelectionEnd, 0);
    Press(box, Char('x')); // the caret is the start again: "hel" goes
    EXPECT_EQ(box.m_Text, "xlo");

    Select("hello", 1, 1);
    Press(KeyPress{VK_END, "", Shift});
    EXPECT_EQ(m_Box.m_CaretIndex, 5);
    EXPECT_EQ(m_Box.m_SelectionEnd, 5);
}

// Enter in a single-line box changes nothing. Once m_Visible is 0, neither a letter nor Backspace
// edits the text.
TEST_F(TextBoxKeys, SingleLineBoxTakesNoBreakAndHiddenBoxNoKey)
{
    CTextBox box;
    Place(box, 91, 19, false);
    box.m_Text = "ab";
    box.m_CaretIndex = box.m_SelectionEnd = 1;
    Press(box, KeyPress{VK_RETURN});
    EXPECT_EQ(box.m_Text, "ab");

    box.m_Visible = 0; // a display-only box
    Press(box, Char('x'));
    Press(box, KeyPress{VK_BACK});
    EXPECT_EQ(box.m_Text, "ab");
}
