// Drop-down boxes and their list window: height and paging, letter jumps,
// choosing by keys and by mouse, the wheel, the caret from a click, a long
// editable line drawn shifted, typing, and the list hiding when it loses
// the focus.

#include "CCanvas.h"

#include "framework/CDropDownBox.h"
#include "platform/ui/CInputState.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int BOX_X = 10;
constexpr int BOX_Y = 10;
constexpr int BOX_WIDTH = 150;
constexpr int BOX_HEIGHT = 19;

// Fixture: a box at (10, 10), 150 by 19, with its list window placed at (100, 100), and a 300 by
// 60 canvas to paint it on.
class DropDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Box.m_X = BOX_X;
        m_Box.m_Y = BOX_Y;
        m_Box.m_Width = BOX_WIDTH;
        m_Box.m_Height = BOX_HEIGHT;
        m_Box.m_ListX = 100;
        m_Box.m_ListY = 100;
    }
    // Destroys the list window and clears the typed text, so neither carries into the next test.
    void TearDown() override
    {
        m_Box.DestroyPopup();
        CInputState::SetTypedText(CString());
    }

    void AddItems(int count)
    {
        // Values run from 100 up, so "Item 3" carries 103 and a test can tell which item's value
        // was taken.
        for (int i = 0; i < count; ++i)
            m_Box.m_List->AddItem(CString::Formatted("Item %i", i), 100 + i);
    }
    void AddItems(std::initializer_list<const char*> items)
    {
        for (const char* item : items)
            m_Box.m_List->AddString(item);
    }
    CDropDownPopup& List() { return *m_Box.m_List; }

    // Paints the box as the form does (the form then clears the list's report).
    void PaintBox()
    {
        m_Box.Paint(m_Canvas.DC());
        List().m_Chosen = 0;
    }
    // The list window as the user opens it: a press on the arrow and a paint.
    CWndDriver OpenList()
    {
        // A press 5 pixels inside the right edge lands on the arrow, and the paint that follows
        // completes the opening, as on a form.
        m_Box.OnClick(0, BOX_X + BOX_WIDTH - 5, BOX_Y + 5);
        PaintBox();
        CWndDriver driver(m_Box.m_List.get());
        // Waits for the window to show and drains pending events, so later moves and clicks reach
        // a list that has settled.
        driver.WaitUntilShown();
        CWndDriver::ProcessEvents();
        return driver;
    }
    // Rows are 17 pixels high below a 3 pixel top margin, and the point is near the row's middle,
    // e.g. row 2 at y = 3 + 34 + 8 = 45.
    static CPoint RowPoint(int visibleRow) { return CPoint(40, 3 + 17 * visibleRow + 8); }
    // A point 3 pixels below the thumb's bottom end, still in the scroll bar's track, so a click
    // there pages down.
    CPoint BelowThumb()
    {
        const CScrollBarElement& bar = List().m_ScrollBar;
        return CPoint(BOX_WIDTH - 5, static_cast<int>(bar.m_Y + bar.m_ThumbPos + bar.m_ThumbLength) + 3);
    }
    // A key press that types text, as the window system delivers it.
    void Key(UINT key, const char* typed = "")
    {
        CInputState::SetTypedText(typed);
        m_Box.OnKeyDown(key);
    }

    CDropDownBox m_Box;
    CCanvas m_Canvas{300, 60};
};

TEST_F(DropDownTest, ListHeightAndPagingFollowTheItemCount)
{
    struct Case {
        int items, visibleRows;
        int wantHeight;
        bool wantBar;
        std::vector<int> pageDownOffsets; // after each press below the thumb
    };
    // The window is 17 pixels per row plus 6, with at most as many rows as are visible: 0 items
    // give 6, 3 give 57, and 12 or 20 with 5 rows give 91. A page is one row less than the visible
    // rows, and paging stops at the last full page: with 12 items and 5 rows that is 68, then 119
    // = 7 * 17; with 20 items and 10 rows it is 153, then 170.
    const Case cases[] = {
        {0, 5, 6, false, {}},
        {3, 5, 57, false, {}},
        {12, 5, 91, true, {68, 119, 119}},
        {20, 5, 91, true, {68, 136, 204, 255, 255}},
        {20, 10, 176, true, {153, 170, 170}},
    };
    for (const Case& c : cases) {
        CDropDownBox box;
        box.m_Width = BOX_WIDTH;
        box.m_Height = BOX_HEIGHT;
        box.m_List->m_VisibleRows = c.visibleRows;
        for (int i = 0; i < c.items; ++i)
            box.m_List->AddString(CString::Formatted("Item %i", i));
        box.OpenList();
        CWndDriver driver(box.m_List.get());
        driver.WaitUntilShown();
        CRect window;
        box.m_List->GetWindowRect(&window);
        EXPECT_EQ(window.Height(), c.wantHeight) << c.items << " items";
        EXPECT_EQ(window.Width(), BOX_WIDTH);
        EXPECT_EQ(box.m_List->m_ScrollBar.m_Visible, c.wantBar) << c.items << " items";
        for (int want : c.pageDownOffsets) {
            const CScrollBarElement& bar = box.m_List->m_ScrollBar;
            driver.Click(CPoint(BOX_WIDTH - 5, static_cast<int>(bar.m_Y + bar.m_ThumbPos + bar.m_ThumbLength) + 2));
            EXPECT_EQ(box.m_List->m_ScrollOffset, want) << c.items << " items";
        }
        box.DestroyPopup();
    }
}

TEST_F(DropDownTest, PageUpStopsAtTheTop)
{
    AddItems(20);
    CWndDriver driver = OpenList();
    driver.Click(BelowThumb());
    driver.Click(BelowThumb());
    ASSERT_EQ(List().m_ScrollOffset, 136);
    driver.Click(CPoint(BOX_WIDTH - 5, 4)); // above the thumb
    EXPECT_EQ(List().m_ScrollOffset, 68);
    driver.Click(CPoint(BOX_WIDTH - 5, 4));
    // The second press brings the offset to 0, and the third cannot take it any lower.
    driver.Click(CPoint(BOX_WIDTH - 5, 4));
    EXPECT_EQ(List().m_ScrollOffset, 0);
}

TEST_F(DropDownTest, LetterMarksTheNextItemStartingWithItAndWrapsToTheTop)
{
    AddItems({"Apple", "banana", "Berry", "Cherry"});
    List().m_SelectedRow = 0;
    // Letters match either case ('B' finds "banana"). The search starts after the marked item and
    // wraps round, so from "Berry" 'B' goes back to "banana". 'Z', which starts no item, leaves
    // the mark where it is, and 'C' on "Cherry" stays there as the only match.
    const std::pair<UINT, int> presses[] = {{'B', 1}, {'B', 2}, {'B', 1}, {'Z', 1}, {'A', 0}, {'C', 3}, {'C', 3}};
    for (const auto& [letter, want] : presses) {
        List().OnKeyDown(letter, 1, 0);
        EXPECT_EQ(List().m_SelectedRow, want) << char(letter);
    }
}

TEST_F(DropDownTest, DownAndUpMoveTheMarkAndScrollOneRowAtTheEdges)
{
    AddItems(8);
    // The mark moves within the five visible rows until it passes row 4; after that the view
    // scrolls one row, 17 pixels, for each further press.
    List().m_SelectedRow = 0;
    for (int i = 0; i < 4; ++i)
        List().OnKeyDown(VK_DOWN, 1, 0);
    EXPECT_EQ(List().m_SelectedRow, 4);
    EXPECT_EQ(List().m_ScrollOffset, 0);
    List().OnKeyDown(VK_DOWN, 1, 0);
    EXPECT_EQ(List().m_SelectedRow, 5);
    EXPECT_EQ(List().m_ScrollOffset, 17);
    EXPECT_EQ(List().m_FirstRow, 1);
    for (int i = 0; i < 5; ++i)
        List().OnKeyDown(VK_DOWN, 1, 0);
    EXPECT_EQ(List().m_SelectedRow, 7); // stops at the last item
    // The mark stops at item 7 with rows 3 to 7 in view, an offset of 3 * 17 = 51.
    EXPECT_EQ(List().m_ScrollOffset, 51);
    for (int i = 0; i < 10; ++i)
        List().OnKeyDown(VK_UP, 1, 0);
    EXPECT_EQ(List().m_SelectedRow, 0);
    EXPECT_EQ(List().m_ScrollOffset, 0);
}

TEST_F(DropDownTest, EnterTabAndEscapeCloseTheListAndTheBoxTakesTheChoice)
{
    struct Case {
        UINT key;
        const char* wantText;
        int wantValue, wantClosedByTab;
    };
    // The box last took "Item 1" (value 101); "Item 3" is marked.
    const Case cases[] = {
        {VK_RETURN, "Item 3", 103, 0},
        {VK_TAB, "Item 3", 103, 1},
        {VK_ESCAPE, "Item 1", 101, 0}, // the previous choice comes back
    };
    // Each case first chooses "Item 1" with Enter and lets a paint take it, then writes over the
    // text, so that Escape has an earlier choice to restore.
    for (const Case& c : cases) {
        CDropDownBox box;
        box.m_Width = BOX_WIDTH;
        box.m_Height = BOX_HEIGHT;
        for (int i = 0; i < 5; ++i)
            box.m_List->AddItem(CString::Formatted("Item %i", i), 100 + i);
        box.OpenList();
        box.m_List->m_SelectedRow = 1;
        box.m_List->OnKeyDown(VK_RETURN, 1, 0);
        box.Paint(m_Canvas.DC());
        // Clears the report, as the form does after taking it.
        box.m_List->m_Chosen = 0;
        box.m_Text = "typed over";

        box.OpenList();
        CWndDriver driver(box.m_List.get());
        driver.WaitUntilShown();
        box.m_List->m_SelectedRow = 3;
        // Each of the three keys hides the list and reports a choice. Only Tab sets m_ClosedByTab,
        // and Escape reports the earlier item rather than the marked one.
        driver.PressKey(c.key);
        EXPECT_FALSE(box.m_List->IsWindowVisible());
        EXPECT_EQ(box.m_List->m_Chosen, 1);
        EXPECT_EQ(box.m_List->m_ClosedByTab, c.wantClosedByTab);
        box.Paint(m_Canvas.DC());
        EXPECT_EQ(box.m_Text, CString(c.wantText));
        EXPECT_EQ(box.m_Value, c.wantValue);
        box.DestroyPopup();
    }
}

TEST_F(DropDownTest, KeysWithoutAMarkedItemLeaveTheListOpen)
{
    // With no item marked, Enter, Tab and Escape are all ignored and the list stays shown.
    CWndDriver driver = OpenList(); // no items at all
    for (UINT key : {VK_RETURN, VK_TAB, VK_ESCAPE})
        driver.PressKey(key);
    EXPECT_TRUE(List().IsWindowVisible());
    EXPECT_EQ(List().m_Chosen, 0);
}

TEST_F(DropDownTest, APressOnARowChoosesIt)
{
    AddItems(12);
    CWndDriver driver = OpenList();
    // The view's offset maps visible row 2 to item 6.
    driver.Click(BelowThumb()); // rows 4 to 8 in view
    driver.MouseMove(RowPoint(2));
    EXPECT_EQ(List().m_SelectedRow, 6);
    driver.Click(RowPoint(2));
    EXPECT_FALSE(List().IsWindowVisible());
    EXPECT_EQ(List().m_ChosenText, CString("Item 6"));
    EXPECT_EQ(List().m_ChosenValue, 106);
    // The box takes the list's choice only when it is painted.
    m_Box.Paint(m_Canvas.DC());
    EXPECT_EQ(m_Box.m_Text, CString("Item 6"));
    EXPECT_EQ(m_Box.m_Value, 106);
}

TEST_F(DropDownTest, APressChoosesTheRowUnderItEvenWithoutAMoveFirst)
{
    AddItems(5);
    List().m_SelectedRow = 0;
    CWndDriver driver = OpenList();
    // The press alone takes the row under the pointer, although the mark is still on row 0.
    driver.MouseDown(RowPoint(3));
    EXPECT_EQ(List().m_ChosenText, CString("Item 3"));
    driver.MouseUp(RowPoint(3));
}

TEST_F(DropDownTest, TheMarginBelowTheLastRowMarksNoItem)
{
    AddItems(3);
    CWndDriver driver = OpenList();
    // The three rows span y = 3 to 53, so y = 55 lies in the bottom margin inside the 57 pixel
    // window.
    driver.MouseMove(CPoint(40, 3 * 17 + 4));
    EXPECT_FALSE(List().IsValidRow(List().m_SelectedRow));
    driver.MouseDown(CPoint(40, 3 * 17 + 4));
    EXPECT_TRUE(List().IsWindowVisible());
    driver.MouseUp(CPoint(40, 3 * 17 + 4));
}

TEST_F(DropDownTest, EachWheelNotchMovesOneRow)
{
    AddItems(8);
    List().m_SelectedRow = 2;
    CWndDriver driver = OpenList();
    // One notch is 120 units, so -360 moves the mark three rows down, from 2 to 5.
    driver.Wheel(RowPoint(0), -360); // three notches in one event
    EXPECT_EQ(List().m_SelectedRow, 5);
    driver.Wheel(RowPoint(0), 120);
    driver.Wheel(RowPoint(0), 60); // half a notch waits
    EXPECT_EQ(List().m_SelectedRow, 4);
    // The two halves add up to one notch, which moves the mark up from 4 to 3.
    driver.Wheel(RowPoint(0), 60);
    EXPECT_EQ(List().m_SelectedRow, 3);
}

TEST_F(DropDownTest, ListHidesWhenItLosesTheFocus)
{
    AddItems(3);
    OpenList();
    ASSERT_TRUE(List().IsWindowVisible());
    // A second window takes the focus. The list hides only once the focus change has been handled,
    // so the test runs events until it does.
    CWnd other;
    CRect place(400, 400, 500, 500);
    other.Create("other", WS_VISIBLE, place);
    other.SetFocus();
    CWndDriver::RunUntil([&] { return !List().IsWindowVisible(); });
    EXPECT_FALSE(List().IsWindowVisible());
    other.DestroyWindow();
}

TEST_F(DropDownTest, DownOpensTheListOfAFocusedReadOnlyBoxWhichIgnoresOtherKeys)
{
    AddItems(3);
    m_Box.m_Editable = false;
    m_Box.m_Text = "Mr";
    m_Box.m_Caret = 1;
    m_Box.m_Focused = true;
    // A read-only box ignores the moving, typing and deleting keys, so text and caret stay as set.
    for (UINT key : {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, UINT('A'), VK_BACK, VK_DELETE})
        Key(key, key == 'A' ? "a" : "");
    EXPECT_EQ(m_Box.m_Text, CString("Mr"));
    EXPECT_EQ(m_Box.m_Caret, 1);
    EXPECT_FALSE(m_Box.m_ListCreated);
    // Down sets up the list, and the window exists once the next paint has run.
    Key(VK_DOWN);
    PaintBox();
    ASSERT_TRUE(m_Box.m_ListCreated);
    CWndDriver(m_Box.m_List.get()).WaitUntilShown();
    EXPECT_TRUE(List().IsWindowVisible());
}

TEST_F(DropDownTest, EditableLineTakesWhatTheLayoutTypesAndTheEditingKeys)
{
    m_Box.m_Text = "Dr";
    m_Box.m_Caret = 2;
    struct Step {
        UINT key;
        const char* typed;
        const char* wantText;
        int wantCaret;
    };
    // Inserted text comes from the typed text, not the key code: 'E' with "é" inserts é, and '2'
    // with a quote inserts the quote. Backspace and Left at 0 do nothing, Right and Delete at the
    // end (length 3) do nothing, and Enter and F5 change nothing.
    const Step steps[] = {
        {VK_SPACE, " ", "Dr ", 3},       {'E', "é", "Dr é", 4},   {'2', "\"", "Dr é\"", 5},
        {VK_HOME, "", "Dr é\"", 0},      {VK_DELETE, "", "r é\"", 0}, {VK_RIGHT, "", "r é\"", 1},
        {VK_BACK, "", " é\"", 0},        {VK_BACK, "", " é\"", 0},  {VK_LEFT, "", " é\"", 0},
        {VK_END, "", " é\"", 3},         {VK_RIGHT, "", " é\"", 3}, {VK_DELETE, "", " é\"", 3},
        {VK_RETURN, "", " é\"", 3},      {VK_F5, "", " é\"", 3},
    };
    for (const Step& s : steps) {
        Key(s.key, s.typed);
        EXPECT_EQ(m_Box.m_Text, CString(s.wantText)) << s.key;
        EXPECT_EQ(m_Box.m_Caret, s.wantCaret) << s.key;
    }
}

TEST_F(DropDownTest, EscapePutsThePreviousChoiceBackOverTypedText)
{
    AddItems({"Mr", "Mrs", "Dr"});
    m_Box.OpenList();
    List().m_SelectedRow = 0;
    List().OnKeyDown(VK_RETURN, 1, 0);
    PaintBox();
    ASSERT_EQ(m_Box.m_Text, CString("Mr"));
    // Writes over the chosen text. Escape then restores the last choice, neither the typed text
    // nor the marked row.
    m_Box.m_Text = "Dr";
    m_Box.m_Caret = 2;
    List().m_SelectedRow = 2;
    List().OnKeyDown(VK_ESCAPE, 1, 0);
    PaintBox();
    EXPECT_EQ(m_Box.m_Text, CString("Mr"));
}

// Text widths in the box's font.
int Width(CDC* dc, const CString& text)
{
    dc->SelectObject(&g_FontTahoma16);
    CRect r(0, 0, 2000, 100);
    // DT_CALCRECT only measures, and the 2000 pixel rectangle leaves room for any line these tests
    // use.
    dc->DrawText(text, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return r.Width();
}

TEST_F(DropDownTest, AClickPlacesTheCaretBeforeTheCharacterItFalls)
{
    m_Box.m_Text = "WAVES";
    CDC* dc = m_Canvas.DC();
    // k runs from a click before the first character to one past the end; the text starts 4 pixels
    // in from the box's left edge.
    for (int k = 0; k <= 5; ++k) {
        // 3 pixels right of the end of the first k characters.
        m_Box.OnClick(0, BOX_X + 4 + Width(dc, m_Box.m_Text.Left(k)) + 3, BOX_Y + 5);
        PaintBox();
        EXPECT_EQ(m_Box.m_Caret, k);
    }
    // A click left of the text puts the caret at 0 and opens no list.
    m_Box.OnClick(0, BOX_X + 2, BOX_Y + 5);
    PaintBox();
    EXPECT_EQ(m_Box.m_Caret, 0);
    EXPECT_FALSE(m_Box.m_ListCreated); // the text is not the arrow
    m_Box.OnClick(0, BOX_X + BOX_WIDTH, BOX_Y + 5); // the far right pixel
    PaintBox();
    EXPECT_TRUE(m_Box.m_ListCreated);
}

TEST_F(DropDownTest, ALongLineIsDrawnShiftedSoTheCaretStaysInView)
{
    CDC* dc = m_Canvas.DC();
    m_Box.m_Text = CString('W', 30);
    m_Box.m_Caret = 30;
    m_Box.m_Focused = true;
    PaintBox();
    const int before = Width(dc, m_Box.m_Text);
    // The line must be wider than the room before the arrow, or no shift would be needed.
    ASSERT_GT(before + 8, BOX_WIDTH - 30);
    // The shift leaves the end of the text 34 pixels before the box's right edge: 4 of left margin
    // plus 30 kept clear before the arrow.
    EXPECT_EQ(m_Box.m_Shift, before + 34 - BOX_WIDTH);
    // The caret mark stands 30 pixels left of the arrow's edge.
    const int caretX = BOX_X + 4 + before - 1 - m_Box.m_Shift;
    EXPECT_EQ(caretX, BOX_X + BOX_WIDTH - 31);
    // A black pixel in the caret's column shows the caret is drawn there.
    EXPECT_EQ(m_Canvas.Pixel(caretX, BOX_Y + 5), 0u);

    // A click falls on the character drawn under it.
    int clicked = 0;
    for (int k = 29; k > 0; --k) {
        // The caret is put back at the end before each paint, so each click is measured against
        // the shift of the end-of-line view.
        m_Box.m_Caret = 30;
        PaintBox();
        const int x = BOX_X + 4 - m_Box.m_Shift + Width(dc, m_Box.m_Text.Left(k)) + 3;
        if (x < BOX_X + 4)
            break; // scrolled out of view
        m_Box.OnClick(0, x, BOX_Y + 5);
        PaintBox();
        EXPECT_EQ(m_Box.m_Caret, k);
        ++clicked;
    }
    // More than five characters stay in view, and each of them is hit.
    EXPECT_GT(clicked, 5);
    // The caret at the start draws the line unshifted.
    m_Box.m_Caret = 0;
    PaintBox();
    EXPECT_EQ(m_Box.m_Shift, 0);
}

TEST_F(DropDownTest, ItemsAndLookups)
{
    CStringArray items;
    items.Add("Yes");
    items.Add("No");
    m_Box.SetItems(items);
    m_Box.m_Text = "No";
    // IsTextInList compares case-sensitively: "No" is found and "no" is not.
    EXPECT_TRUE(m_Box.IsTextInList());
    m_Box.m_Text = "no";
    EXPECT_FALSE(m_Box.IsTextInList());
    EXPECT_EQ(List().m_Count, 2);
    // An empty array empties the list.
    m_Box.SetItems(CStringArray());
    EXPECT_EQ(List().m_Count, 0);

    CDropDownList list;
    list.Add().m_Key = "Child";
    list.Add().m_Key = "InvitationStatus";
    list[1].m_TabIndex = 7;
    EXPECT_EQ(list.FindDropDown("InvitationStatus"), &list[1]);
    EXPECT_EQ(list.FindDropDown("child"), nullptr);
    // Focusing by tab index focuses only the box with that index.
    list.FocusByTabIndex(7);
    EXPECT_FALSE(list[0].m_Focused);
    EXPECT_TRUE(list[1].m_Focused);
}

} // namespace
