// Seeded random editing: keys, mouse selections, the style toggles, the
// clipboard and undo in any order. After every step the caret and the
// selection lie inside the text and outside every tag, and the markup is
// balanced. A failure names the seed and the steps that led to it.

#include "CEditingFixture.h"

#include "textbox/CTextMarkup.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What is wrong with the markup, or empty: a style opened while on or
// closed while off, left open at the end, or a centred paragraph that is
// not closed inside itself.
std::string MarkupFault(const CString& text)
{
    bool on[CTextMarkup::StyleCount] = {};
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        if (CTextMarkup::BreakAt(text, i)) {
            if (on[CTextMarkup::Centred])
                return "a centred paragraph runs past its break at " + std::to_string(i);
            i += CTextMarkup::BreakLength - 1;
            continue;
        }
        const int opener = CTextMarkup::OpenerAt(text, i);
        if (opener >= 0) {
            if (on[opener])
                return "an opener of a style already on at " + std::to_string(i);
            on[opener] = true;
            i += CTextMarkup::OpenerLength - 1;
            continue;
        }
        const int closer = CTextMarkup::CloserAt(text, i);
        if (closer >= 0) {
            if (!on[closer])
                return "a closer of a style that is off at " + std::to_string(i);
            on[closer] = false;
            i += CTextMarkup::CloserLength - 1;
        }
    }
    for (int style = 0; style < CTextMarkup::StyleCount; ++style)
        if (on[style])
            return std::string("a style left open at the end: ") + CTextMarkup::Opener(style);
    return std::string();
}

// What is wrong with an index of the text, or empty.
std::string IndexFault(const CString& text, int index, const char* name)
{
    if (index < 0 || index > text.GetLength())
        return std::string(name) + " " + std::to_string(index) + " outside a text of " +
               std::to_string(text.GetLength());
    for (int start = std::max(0, index - CTextMarkup::CloserLength + 1); start < index; ++start) {
        int length = 0;
        if (CTextMarkup::CloserAt(text, start) >= 0)
            length = CTextMarkup::CloserLength;
        else if (CTextMarkup::OpenerAt(text, start) >= 0 || CTextMarkup::BreakAt(text, start))
            length = CTextMarkup::OpenerLength;
        if (length && index < start + length)
            return std::string(name) + " " + std::to_string(index) + " inside the tag at " + std::to_string(start);
    }
    return std::string();
}

class TextBoxRandomEditing : public TextBoxEditing {
protected:
    // One random step; what it did is added to the log.
    void Step(std::mt19937& random, std::ostringstream& log)
    {
        auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        static const char LETTERS[] = "abcdefgh";
        static const UINT KEYS[] = {VK_BACK, VK_DELETE, VK_RETURN, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
        static const char* const KEY_NAMES[] = {"Back", "Delete", "Return", "Left", "Right",
                                                "Up",   "Down",   "Home",   "End"};
        switch (pick(16)) {
        case 0:
        case 1:
        case 2: {
            const char c = LETTERS[pick(8)];
            log << "type " << c << "; ";
            Press(Char(c));
            break;
        }
        case 3:
            log << "space; ";
            Press(KeyPress{VK_SPACE, " "});
            break;
        case 4:
        case 5: {
            const int k = pick(9);
            const bool shift = pick(4) == 0;
            log << (shift ? "shift " : "") << KEY_NAMES[k] << "; ";
            Press(KeyPress{KEYS[k], "", shift ? Shift : NoModifier});
            break;
        }
        case 6: {
            const int k = pick(4);
            const UINT vk[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END};
            const char* names[] = {"Left", "Right", "Home", "End"};
            log << "ctrl " << names[k] << "; ";
            Press(Ctrl(vk[k]));
            break;
        }
        case 7: {
            const char* names[] = {"C", "X", "V", "Y"}; // the box has no redo: Y must change nothing
            const int k = pick(4);
            log << "ctrl " << names[k] << "; ";
            Press(Ctrl(static_cast<UINT>(names[k][0])));
            break;
        }
        case 8:
        case 9:
            log << "undo; ";
            Press(Ctrl('Z'));
            break;
        case 10: {
            const int k = pick(5);
            const char* names[] = {"bold", "italic", "underline", "centre", "uncentre"};
            log << names[k] << "; ";
            if (k == 0)
                m_Box.ToggleBold();
            else if (k == 1)
                m_Box.ToggleItalic();
            else if (k == 2)
                m_Box.ToggleUnderline();
            else
                m_Box.AlignSelection(k == 3 ? 1 : 0);
            break;
        }
        case 11:
        case 12: {
            // A press and a drag somewhere in the text area (and a little
            // beyond it), as the mouse makes them.
            const int x = Left - 5 + pick(85);
            const int y = Top - 5 + pick(110);
            const int toX = Left - 5 + pick(85);
            const int toY = Top - 5 + pick(110);
            log << "drag " << x << "," << y << " to " << toX << "," << toY << "; ";
            m_Box.OnLButtonDown(MK_LBUTTON, x, y);
            m_Box.OnMouseMove(MK_LBUTTON, toX, toY);
            m_Box.OnLButtonUp(0, toX, toY);
            break;
        }
        case 13:
            log << "select word; ";
            m_Box.SelectWord();
            break;
        case 14:
            log << "select paragraph; ";
            m_Box.SelectParagraph();
            break;
        default:
            log << "select all; ";
            m_Box.SelectAll();
            break;
        }
    }

    // Empty while the box is sound.
    std::string Fault() const
    {
        std::string fault = MarkupFault(m_Box.m_Text);
        if (fault.empty())
            fault = IndexFault(m_Box.m_Text, m_Box.m_CaretIndex, "caret");
        if (fault.empty())
            fault = IndexFault(m_Box.m_Text, m_Box.m_SelectionEnd, "selection end");
        return fault;
    }

    // Runs the steps of one seed; false after the first fault, reported.
    // The box is emptied as a form empties it, whatever the seed before
    // left in it.
    bool RunSeed(unsigned seed, int steps, bool multiLine)
    {
        Place(m_Box, 91, 100, multiLine);
        m_Box.SetText("");
        g_ClipboardText.Empty();
        std::mt19937 random(seed);
        std::ostringstream log;
        for (int step = 0; step < steps; ++step) {
            Step(random, log);
            const std::string fault = Fault();
            if (!fault.empty()) {
                ADD_FAILURE() << "seed " << seed << (multiLine ? "" : " (single line)") << ", step " << step << ": "
                              << fault << "\ntext \"" << m_Box.m_Text.ToUtf8() << "\" caret " << m_Box.m_CaretIndex
                              << " selection end " << m_Box.m_SelectionEnd << "\nsteps: " << log.str();
                return false;
            }
        }
        return true;
    }
};

} // namespace

TEST_F(TextBoxRandomEditing, AnySequenceKeepsTheCaretInTheTextAndTheMarkupBalanced)
{
    // Every fourth seed edits a single-line box. Seeds that found a fault
    // once: 1 (Select All kept the old caret's styles), 3 (a paste over a
    // selection across a style), 8 (a paste inside a centred paragraph), 16
    // (Shift+Home kept the old styles), 24 (centring left two openers in a
    // paragraph), 29 and 38 (taking the centring off paragraphs whose
    // centring tags stood behind a style's tags).
    for (unsigned seed = 1; seed <= 60; ++seed) {
        if (!RunSeed(seed, 300, seed % 4 != 0))
            break; // one seed's story is enough to read
    }
}

// The same steps, seed after seed in one box: an emptied box starts as a
// new one, with no style, caret style, pending tag or undo step of the text
// before (seed 100068 found a stray "</u><u>" after Ctrl+X on a box
// emptied of underlined text).
TEST_F(TextBoxRandomEditing, SeedAfterSeedInOneBoxEachStartsFromAnEmptyBox)
{
    for (unsigned seed = 100000; seed < 100470; ++seed) {
        if (!RunSeed(seed, 300, seed % 4 != 0))
            break;
    }
}

// The faults the random steps found, each in its shortest form.
TEST_F(TextBoxRandomEditing, SelectionsAndPastesThatOnceBrokeTheMarkup)
{
    struct Case {
        const char* what;
        const char* text;
        int caret, selectionEnd;
        bool multiLine;
        const char* clipboard;
        std::vector<KeyPress> keys;
        bool selectAllFirst;
    };
    const Case cases[] = {
        {"Select All from inside a style, then typing", "a<u>bc</u>", 5, 5, true, "", {Char('x')}, true},
        {"Shift+Home from inside a style, then typing", "a<u>bc</u>", 5, 5, false, "",
         {KeyPress{VK_HOME, "", Shift}, Char('x')}, false},
        {"a paste over a selection that ends inside bold", "a<b>bc</b>d", 0, 5, true, "<b>z</b>", {Ctrl('V')},
         false},
        {"a centred block pasted inside a centred paragraph", "<c>abcd</c>", 5, 5, true, "<r><c>z</c><r>",
         {Ctrl('V')}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(m_Box, 91, 100, c.multiLine);
        Select(c.text, c.caret, c.selectionEnd);
        g_ClipboardText = c.clipboard;
        if (c.selectAllFirst)
            m_Box.SelectAll();
        for (const KeyPress& key : c.keys)
            Press(key);
        EXPECT_EQ(MarkupFault(m_Box.m_Text), "") << m_Box.m_Text.ToUtf8();
        EXPECT_EQ(IndexFault(m_Box.m_Text, m_Box.m_CaretIndex, "caret"), "") << m_Box.m_Text.ToUtf8();
    }
    // Plain text still takes the style where it goes in.
    Place(m_Box, 91, 100, true);
    Select("<b>abcd</b>", 5, 5);
    g_ClipboardText = "z";
    Press(Ctrl('V'));
    EXPECT_EQ(m_Box.m_Text, "<b>abzcd</b>");
}
