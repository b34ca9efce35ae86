/*
 * Tests the style and centring toggles: ToggleBold, ToggleItalic and AlignSelection rewrite the
 * tags around the caret or selection, the formatting bar's buttons trigger them on mouse release,
 * and the bar paints its panels and button states. The table test sets the text and selection,
 * applies one toggle through Apply, and checks the text, caret and selection end.
 * FormattingBarPaint draws the box into a memory bitmap and compares pixels at fixed points and
 * whole button tiles before and after a state change.
 */
#include "CEditingFixture.h"

#include "framework/CSharedFonts.h"
#include "tests/support/CWndDriver.h"

#include <functional>
#include <vector>

using TextBoxToggles = TextBoxEditing;

namespace {
// Centre and Uncentre both go through AlignSelection, with 1 and 0 respectively.
enum class Toggle { Bold, Italic, Centre, Uncentre };

void Apply(CTextBox& box, Toggle toggle)
{
    switch (toggle) {
    case Toggle::Bold: box.ToggleBold(); break;
    case Toggle::Italic: box.ToggleItalic(); break;
    case Toggle::Centre: box.AlignSelection(1); break;
    case Toggle::Uncentre: box.AlignSelection(0); break;
    }
}
} // namespace

// Indices shift as tags move. In "ab<b>cd</b>ef", 1 to 6 covers "b<b>c". Bold on that selection
// makes it plain, giving "abc<b>d</b>ef", and the same two letters are now 1 to 3.
TEST_F(TextBoxToggles, TogglesRewriteTheTagsAroundCaretOrSelection)
{
    const struct {
        const char* what;
        const char* text;
        int caret;
        int selectionEnd;
        Toggle toggle;
        const char* expected;
        int expectedCaret;
        int expectedSelectionEnd;
    } cases[] = {
        {"bold with nothing selected waits between an empty pair", "ab", 1, 1, Toggle::Bold, "a<b></b>b", 4, 4},
        {"and again takes the pair away", "a<b></b>b", 4, 4, Toggle::Bold, "ab", 1, 1},
        {"bold inside bold closes and reopens around the caret", "<b>abcd</b>", 5, 5, Toggle::Bold,
         "<b>ab</b><b>cd</b>", 9, 9},
        {"and again joins the word", "<b>ab</b><b>cd</b>", 9, 9, Toggle::Bold, "<b>abcd</b>", 5, 5},
        {"italic wraps a plain selection", "abcd", 1, 3, Toggle::Italic, "a<i>bc</i>d", 4, 6},
        {"bold on a partly bold selection leaves it plain", "ab<b>cd</b>ef", 1, 6, Toggle::Bold, "abc<b>d</b>ef", 1,
         3},
        {"bold on a selection that starts in bold", "<b>abcd</b>ef", 4, 13, Toggle::Bold, "<b>a</b>bcdef", 8, 13},
        {"centring a paragraph without tags", "abc", 1, 1, Toggle::Centre, "<c>abc</c>", 4, 4},
        {"centring a selection over two paragraphs", "ab<r>cd", 0, 7, Toggle::Centre, "<c>ab</c><r><c>cd</c>", 3,
         17},
        {"removing centring from a plain paragraph", "ab<r>cd", 1, 1, Toggle::Uncentre, "ab<r>cd", 1, 1},
        {"removing centring from two paragraphs", "<c>ab</c><r><c>cd</c>", 3, 17, Toggle::Uncentre, "ab<r>cd", 0, 7},
        // A style that spans the break puts its tags between the break and
        // the centring tags.
        {"removing centring from two paragraphs a style spans", "<b><c>ab</c><r><c>cd</c></b>", 6, 20,
         Toggle::Uncentre, "<b>ab<r>cd</b>", 3, 10},
        {"centring them again", "<b>ab<r>cd</b>", 3, 10, Toggle::Centre, "<c><b>ab</c><r><c>cd</b></c>", 6, 20},
        {"removing centring that starts inside the paragraph", "a<i><c>b</i></c>", 1, 1, Toggle::Uncentre,
         "a<i>b</i>", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.text, c.caret, c.selectionEnd);
        Apply(m_Box, c.toggle);
        EXPECT_EQ(m_Box.m_Text, c.expected);
        EXPECT_EQ(m_Box.m_CaretIndex, c.expectedCaret);
        EXPECT_EQ(m_Box.m_SelectionEnd, c.expectedSelectionEnd);
    }
}

// Toggling bold with nothing selected leaves an empty pair with the caret inside, so "xy" goes
// into it. The second toggle ends the bold, so "z" lands plain after the closer.
TEST_F(TextBoxToggles, BoldWithNothingSelectedStylesWhatIsTypedNext)
{
    Select("ab", 1, 1);
    m_Box.ToggleBold();
    Type("xy");
    m_Box.ToggleBold();
    Type("z");
    EXPECT_EQ(m_Box.m_Text, "a<b>xy</b>zb");
}

// Each click is a press and a release at the same point above the box. Undo shows the removal and
// the centring as one step each; the third undo takes the empty bold pair away and puts the caret
// back at 1.
TEST_F(TextBoxToggles, BarButtonsToggleOnRelease)
{
    m_Box.m_ShowFormattingBar = 1;
    Select("ab", 1, 1);
    auto click = [&](int x) {
        // Y - 10 lies in the bar above the box. Offsets 140, 235 and 210 hit bold, centre and
        // remove-centring.
        m_Box.OnLButtonDown(MK_LBUTTON, X + x, Y - 10);
        m_Box.OnLButtonUp(0, X + x, Y - 10);
    };
    click(140); // bold
    EXPECT_EQ(m_Box.m_Text, "a<b></b>b");
    click(235); // centre
    EXPECT_EQ(m_Box.m_Text, "<c>a<b></b>b</c>");
    click(210); // remove centring
    EXPECT_EQ(m_Box.m_Text, "a<b></b>b");
    Press(Ctrl('Z'));
    Press(Ctrl('Z'));
    EXPECT_EQ(m_Box.m_Text, "a<b></b>b");
    Press(Ctrl('Z'));
    ExpectText("ab", 1);

    m_Box.m_ShowFormattingBar = 0; // a hidden bar presses nothing
    click(140);
    EXPECT_EQ(m_Box.m_Text, "ab");
}

namespace {
// The canvas is filled with this colour before each paint, so a pixel that still has it was not
// drawn by the box.
constexpr COLORREF Canvas = 0x123456;
}

// Paints the box into a 400 by 200 memory bitmap instead of a window, through m_MemDC pointed at
// the test's DC.
class FormattingBarPaint : public TextBoxEditing {
protected:
    // The bitmap is created compatible with the DC and selected into it before the box is given
    // m_MemDC, so that Paint draws on it.
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_DC.CreateCompatibleDC(nullptr);
        m_Bitmap.CreateCompatibleBitmap(&m_DC, 400, 200);
        m_DC.SelectObject(&m_Bitmap);
        Place(m_Box, 300, 100, true);
        m_Box.m_X = BoxX;
        m_Box.m_Y = BoxY;
        m_Box.m_MemDC = &m_DC;
        m_Box.m_ShowFormattingBar = 1;
    }

    void Paint()
    {
        // Refilling first means each pixel check sees only the latest paint.
        m_DC.FillSolidRect(0, 0, 400, 200, Canvas);
        m_Box.Paint();
    }

    // The pixels of a button's tile.
    std::vector<COLORREF> Tile(int button)
    {
        std::vector<COLORREF> pixels;
        // Tiles are 21 pixels wide at a 23-pixel pitch, starting 137 pixels to the right of the
        // box; button 0 starts at 20 + 137 = 157. Rows run from 21 to 5 pixels above the box top.
        const int left = BoxX + 137 + 23 * button;
        for (int y = BoxY - 21; y < BoxY - 4; ++y)
            for (int x = left; x < left + 21; ++x)
                pixels.push_back(m_DC.GetPixel(x, y));
        return pixels;
    }

    static constexpr int BoxX = 20;
    static constexpr int BoxY = 60;
    CDC m_DC;
    CBitmap m_Bitmap;
};

TEST_F(FormattingBarPaint, PanelsOutlineAndButtonStates)
{
    Select("ab", 1, 1);
    Paint();
    // The bar sits above the box: the caption panel 22 pixels up, the button panel at x 252, black
    // outline and divider pixels, and untouched canvas just past the right edge at x 255.
    EXPECT_EQ(m_DC.GetPixel(BoxX + 1, BoxY - 22), 0xF2DBCAu);   // caption panel
    EXPECT_EQ(m_DC.GetPixel(BoxX + 252, BoxY - 10), 0xFFF8EFu); // button panel
    EXPECT_EQ(m_DC.GetPixel(BoxX, BoxY - 23), 0u);              // outline
    EXPECT_EQ(m_DC.GetPixel(BoxX + 254, BoxY - 10), 0u);
    EXPECT_EQ(m_DC.GetPixel(BoxX + 133, BoxY - 10), 0u);         // divider
    EXPECT_EQ(m_DC.GetPixel(BoxX + 255, BoxY - 10), Canvas);
    const std::vector<COLORREF> boldUp = Tile(0);
    const std::vector<COLORREF> italicUp = Tile(1);

    // The pointer over italic lights it while nothing is pressed.
    m_Box.OnMouseMove(0, BoxX + 170, BoxY - 10);
    // The move carries no button flag. Italic's tile changes, and bold's stays as it was.
    Paint();
    EXPECT_NE(Tile(1), italicUp);
    EXPECT_EQ(Tile(0), boldUp);

    // Bold on at the caret: its button is pressed, and no button is lit.
    m_Box.ToggleBold();
    Paint();
    // After ToggleBold, bold's tile differs from its up state while italic's is back to its up
    // state, so the hover light is gone.
    EXPECT_NE(Tile(0), boldUp);
    EXPECT_EQ(Tile(1), italicUp);

    // Centring shows on button 5; button 4 never shows pressed.
    const std::vector<COLORREF> removeUp = Tile(3);
    const std::vector<COLORREF> centreUp = Tile(4);
    // Tile 4 is centre and tile 3 is remove-centring; after centring, only tile 4 changes.
    m_Box.AlignSelection(1);
    Paint();
    EXPECT_NE(Tile(4), centreUp);
    EXPECT_EQ(Tile(3), removeUp);
}
