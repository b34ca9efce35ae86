// The catering screen through its window: boxes, selection, the item
// buttons, expanding, the tab, deleting and moving, and its text file.

#include "catering/frmCateringDetails.h"
#include "catering/frmCateringItemPopup.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/frmMessageBox.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CLastPaint.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads in binary so the "\r\n" line ends the export writes reach the comparisons unchanged; a
// file that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Members are built in declaration order, so the install exists before the screen and driver are
// made, and each test starts from its own install.
class frmCateringDetailsTest : public ::testing::Test {
protected:
    // Returns the new guest's ID, which the tests splice into an item's chosen-guest list as
    // "|id|".
    int AddGuest(const char* first, const char* last)
    {
        return static_cast<int>(FixtureInsert(
            g_MainConnection, "INSERT INTO Guests (FirstName, LastName, Reception) VALUES (?, ?, 'Yes')",
            {first, last}));
    }
    // MyIndex comes from m_nextIndex, so items are stored and listed in the order the test adds
    // them, starting at 0; perTable is stored as TableMultiplier.
    int AddItem(const char* name, const char* type, double price, int quantity = 0, const std::string& chosen = "",
                int perTable = 0)
    {
        return static_cast<int>(FixtureInsert(
            g_MainConnection,
            "INSERT INTO CateringItems (Name, Type, Quantity, Price, TableMultiplier, ChosenGuests, MyIndex) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {name, type, quantity, price, perTable, chosen, m_nextIndex++}));
    }
    // LoadItems runs before the window opens so the first paint already has rows, and Grab paints
    // once so the box positions in m_Rows are filled before any test reads them.
    void Open()
    {
        // No tutorial offer: it is a question of its own.
        FixtureExecute(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='Catering'");
        m_screen.LoadItems();
        m_driver.Open(m_screen);
        m_driver.Grab();
    }
    // A key with no button counts as disabled, so a button the screen never made reads the same as
    // a greyed one.
    bool Disabled(const char* key)
    {
        CToolButton* button = m_screen.m_ToolButtons.FindButton(key);
        return !button || button->m_Disabled;
    }
    // The four item buttons, in the order Edit, Delete, MoveUp, MoveDown.
    std::vector<bool> ItemButtonsDisabled()
    {
        return {Disabled("Edit"), Disabled("Delete"), Disabled("MoveUp"), Disabled("MoveDown")};
    }
    // The item's box as last painted, and whether it is unfolded.
    CRowStates::CSpan Box(int index) { return m_screen.m_Rows.Span(m_screen.Item(index).m_ID); }
    // Rows are looked up by item ID, not list position, so the box and fold state read here follow
    // an item when a reload reorders the list.
    bool Expanded(int index) { return m_screen.m_Rows.IsExpanded(m_screen.Item(index).m_ID); }
    // The move comes first so the screen's hover state matches the click point, and the grab
    // repaints so Box reads positions after the press.
    void Press(CPoint point)
    {
        m_driver.MouseMove(point);
        m_driver.Click(point);
        m_driver.Grab();
    }
    // ID breaks ties between equal MyIndex values, so the order stays defined even after every
    // place is set to the same number.
    static std::vector<int> StoredOrder()
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT ID FROM CateringItems ORDER BY MyIndex, ID");
        std::vector<int> ids;
        for (; !rs.IsEOF(); rs.MoveNext())
            ids.push_back(static_cast<int>(rs.GetField("ID").integer));
        return ids;
    }

    CTestInstall m_install;
    frmCateringDetails m_screen;
    CFormDriver m_driver;
    // The next MyIndex that AddItem hands out.
    int m_nextIndex = 0;
};

TEST_F(frmCateringDetailsTest, BoxesSelectionAndTheItemButtons)
{
    int anna = AddGuest("Anna", "Brook");
    int ben = AddGuest("Ben", "Carter");
    AddItem("Buffet", "PerHead", 12.5, 0, "|" + std::to_string(anna) + "||" + std::to_string(ben) + "|");
    AddItem("Wine", "PerBottle", 9.99, 20);
    AddItem("Cake", "OneOffCost", 350, 1);
    Open();
    ASSERT_EQ(m_screen.ItemCount(), 3);
    // Nothing is selected right after opening, so all four item buttons start greyed.
    EXPECT_EQ(ItemButtonsDisabled(), (std::vector<bool>{true, true, true, true}));
    for (int i = 0; i < 3; ++i) {
        // Boxes start at y=94 and step 71, a 69-pixel box plus a 2-pixel gap, giving tops 94, 165
        // and 236.
        EXPECT_EQ(Box(i).m_Top, 94 + 71 * i);
        EXPECT_EQ(Box(i).m_Bottom - Box(i).m_Top, 69);
    }
    // Totals are in cents: 12.50 × 2 chosen guests = 2500, 9.99 × 20 bottles = 19980, and 350 once
    // = 35000.
    EXPECT_EQ(m_screen.GrandTotal(), 2500 + 19980 + 35000);

    // Each press lands 10 pixels into a box; the first item greys only MoveUp and the last only
    // MoveDown, while x=472 falls on the scroll bar's strip and x=471 on the list beside it.
    struct {
        CPoint press;
        int selected;
        std::vector<bool> disabled;
    } steps[] = {
        {CPoint(200, 94 + 10), 0, {false, false, true, false}},
        {CPoint(200, 165 + 10), 1, {false, false, false, false}},
        {CPoint(200, 236 + 10), 2, {false, false, false, true}},
        {CPoint(472, 400), 2, {false, false, false, true}}, // the scroll bar's strip keeps it
        {CPoint(471, 400), -1, {true, true, true, true}},   // one pixel left clears it
    };
    for (const auto& step : steps) {
        Press(step.press);
        // The press point goes into the failure message so a failing step can be told apart from
        // the others.
        EXPECT_EQ(m_screen.SelectedIndex(), step.selected) << step.press.x << "," << step.press.y;
        EXPECT_EQ(ItemButtonsDisabled(), step.disabled) << step.press.x << "," << step.press.y;
    }

    // Keys walk the selection and stop at the ends.
    Press(CPoint(200, 104));
    // Up from index 0 stays at 0, and three downs from 0 stop at 2, the last index.
    m_driver.PressKey(VK_UP);
    EXPECT_EQ(m_screen.SelectedIndex(), 0);
    m_driver.PressKey(VK_DOWN);
    m_driver.PressKey(VK_DOWN);
    m_driver.PressKey(VK_DOWN);
    EXPECT_EQ(m_screen.SelectedIndex(), 2);
}

TEST_F(frmCateringDetailsTest, TheExpandBoxUnfoldsThePerHeadGuestsOnRelease)
{
    int anna = AddGuest("Anna", "Brook");
    int ben = AddGuest("Ben", "Carter");
    int cara = AddGuest("Cara", "Dunn");
    AddItem("Buffet", "PerHead", 12.5, 0,
            "|" + std::to_string(anna) + "||" + std::to_string(ben) + "||" + std::to_string(cara) + "|");
    // The chosen list names ID 99999, which no guest added here has.
    AddItem("Declined all", "PerHead", 10, 0, "|99999|");
    Open();
    // The expand box sits at x=37, 54 pixels below a box's top.
    CPoint expand(37, 94 + 54);
    m_driver.MouseMove(expand);
    m_driver.MouseDown(expand);
    // The press alone paints the pressed look; the unfolding waits for the release.
    EXPECT_EQ(m_screen.m_Rows.BoxLook(m_screen.Item(0).m_ID), CRowStates::EBoxLook::Pressed);
    EXPECT_FALSE(Expanded(0)) << "the press does not unfold yet";
    m_driver.MouseUp(expand);
    m_driver.Grab();
    EXPECT_TRUE(Expanded(0));
    // An unfolded box is 50 pixels plus 19 per guest row: 50 + 3 × 19 = 107.
    EXPECT_EQ(Box(0).m_Bottom - Box(0).m_Top, 50 + 19 * 3);
    EXPECT_EQ(m_screen.SelectedIndex(), -1) << "the expand strip neither selects nor clears";

    int second = Box(1).m_Top;
    // The second box moves down by the growth: 94 + 107 + the 2-pixel gap = 203.
    EXPECT_EQ(second, 94 + 107 + 2);
    CPoint expandSecond(37, second + 54);
    m_driver.MouseMove(expandSecond);
    m_driver.Click(expandSecond);
    m_driver.Grab();
    EXPECT_TRUE(Expanded(1));
    // With no listed guest found the unfolded box stays at 69, the same as 50 + 19 for a single
    // row.
    EXPECT_EQ(Box(1).m_Bottom - Box(1).m_Top, 69)
        << "one row: all participating guests have declined";
}

// With nothing selected the item buttons are greyed out, and a click on one
// opens nothing and changes nothing.
TEST_F(frmCateringDetailsTest, AClickOnAGreyedButtonDoesNothing)
{
    int a = AddItem("A", "PerUnit", 1, 1);
    int b = AddItem("B", "PerUnit", 1, 1);
    Open();
    ASSERT_EQ(ItemButtonsDisabled(), (std::vector<bool>{true, true, true, true}));
    // The driver clicks each greyed button and reports what opened; an empty list means nothing
    // did.
    EXPECT_EQ(m_driver.ClickDisabledToolButtons(), std::vector<CString>{});
    // The stored order is untouched by the clicks.
    EXPECT_EQ(StoredOrder(), (std::vector<int>{a, b}));
    EXPECT_EQ(m_screen.SelectedIndex(), -1);
}

// The tab strip lies below the whole heading, where the dietary screen has
// it, and the list begins under it.
TEST_F(frmCateringDetailsTest, TheTabStripLeavesTheHeadingWhole)
{
    AddItem("A", "PerUnit", 1, 1);
    Open();
    const CLastPaint painted(m_screen);
    CDC& frame = *m_screen.m_FrameDC;
    // Counts pixels in the heading band, from y=39 down to the strip, that differ from the frame's
    // own picture.
    int covered = 0;
    for (int y = 39; y < CTabStrip::kStripTop; ++y)
        for (int x = 13; x < 300; ++x)
            covered += painted.Pixel(x, y) != frame.GetPixel(x, y);
    EXPECT_EQ(covered, 0) << "nothing is drawn over the heading band";
    // The current tab's colour fills both the strip's top row and its bottom row.
    const COLORREF current = RGB(82, 124, 175);
    EXPECT_EQ(painted.Pixel(60, CTabStrip::kStripTop), current);
    EXPECT_EQ(painted.Pixel(60, CTabStrip::kStripBottom - 1), current);
    // The list's first box begins exactly where the strip ends.
    EXPECT_EQ(Box(0).m_Top, CTabStrip::kStripBottom);
}

TEST_F(frmCateringDetailsTest, ALongListScrollsAndTheTabLeadsToTheDietaryRequirements)
{
    for (int i = 0; i < 8; ++i)
        AddItem("Item", "PerUnit", 1, 1);
    Open();
    m_driver.Grab();
    // Eight 69-pixel boxes with seven 2-pixel gaps: 8 × 71 − 2 = 566, more than the band shows, so
    // the scroll bar appears.
    EXPECT_EQ(m_screen.m_ScrollTotal, 8 * 71 - 2);
    EXPECT_TRUE(m_screen.m_ScrollBar.m_Visible);
    m_screen.SelectItem(7);
    m_driver.Grab();
    // Selecting the last item scrolls until its box's top sits at 430.
    EXPECT_EQ(Box(7).m_Top + 70, 500) << "the selected box is scrolled into the band";

    // Cleared first so the check below sees only what the tab press requested.
    g_RequestedScreen = "";
    // y=85 lies in the tab strip, above the first box at 94.
    Press(CPoint(200, 85));
    EXPECT_EQ(g_RequestedScreen, CString("DIETARYREQUIREMENTS"));
    // The press only requests the dietary screen; the current screen stays the catering one.
    EXPECT_EQ(g_CurrentScreen, CString("CATERINGDETAILS"));
}

// Only the boxes and guest rows in view are painted: scrolled by any
// distance, the list shows the picture it showed before, moved up by that
// distance, with nothing missing at either edge.
TEST_F(frmCateringDetailsTest, AScrolledListShowsTheSamePictureMovedUp)
{
    std::string chosen;
    for (int i = 0; i < 40; ++i)
        chosen += "|" + std::to_string(AddGuest(("Guest " + std::to_string(i)).c_str(), "Lane")) + "|";
    AddItem("Buffet", "PerHead", 12.5, 0, chosen);
    for (int i = 0; i < 6; ++i)
        AddItem(("Item " + std::to_string(i)).c_str(), "PerUnit", 1, 1);
    Open();
    CPoint expand(37, 94 + 54);
    m_driver.MouseMove(expand);
    m_driver.Click(expand);
    // The pointer is parked outside the list so no hover look differs between grabs.
    m_driver.MouseMove(CPoint(10, 540));
    CWndImage before = m_driver.Grab();
    int offset = m_screen.m_ScrollOffset;
    const int top = frmCateringDetails::kListTop, bottom = frmCateringDetails::kListBottom;
    // At most 40 wheel steps, stopping once the offset reaches its largest value, total minus
    // visible.
    for (int step = 0; step < 40 && offset < m_screen.m_ScrollTotal - m_screen.m_ScrollVisible; ++step) {
        // One notch downward over the list's right-hand side.
        m_driver.Wheel(CPoint(490, 300), -120);
        CWndImage after = m_driver.Grab();
        const int moved = m_screen.m_ScrollOffset - offset;
        ASSERT_GT(moved, 0);
        int differing = 0;
        // Only rows whose earlier counterpart still lies inside the band are compared, and x stops
        // short of 470 to leave out the scroll bar.
        for (int y = top; y + moved < bottom; ++y)
            for (int x = 24; x < 470; ++x)
                differing += after.Pixel(x, y) != before.Pixel(x, y + moved) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "scrolled from " << offset << " by " << moved;
        // Each grab becomes the reference for the next step, so every step's move is checked on
        // its own.
        before = after;
        offset = m_screen.m_ScrollOffset;
    }
    EXPECT_EQ(offset, m_screen.m_ScrollTotal - m_screen.m_ScrollVisible) << "the whole list was seen";
}

TEST_F(frmCateringDetailsTest, DeletingAndMovingKeepListAndRowsTogether)
{
    int a = AddItem("A", "PerUnit", 1, 1);
    int b = AddItem("B", "PerUnit", 1, 1);
    int c = AddItem("C", "PerUnit", 1, 1);
    Open();

    // "No" changes nothing.
    Press(CPoint(200, 165 + 10));
    // Cancelling the confirmation must leave the items and the selection as they were.
    CWndDriver::WhenModalShown([](CDialog& confirm) { confirm.EndDialog(IDCANCEL); });
    m_screen.DeleteSelectedItem();
    EXPECT_EQ(m_screen.ItemCount(), 3);
    EXPECT_EQ(m_screen.SelectedIndex(), 1);

    ASSERT_TRUE(m_screen.DeleteItem(1));
    EXPECT_EQ(StoredOrder(), (std::vector<int>{a, c}));
    CDbRecordset rs;
    // The remaining places are numbered afresh with no gap, 0 and 1, and the selection is cleared.
    rs.Open(g_MainConnection, "SELECT MyIndex FROM CateringItems ORDER BY MyIndex");
    std::vector<int> indexes;
    for (; !rs.IsEOF(); rs.MoveNext())
        indexes.push_back(static_cast<int>(rs.GetField("MyIndex").integer));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(m_screen.SelectedIndex(), -1);
    (void)b;

    // A move exchanges the stored places; equal places are numbered afresh.
    Press(CPoint(200, 165 + 10));
    // Moving C, now second, up exchanges its stored place with A's.
    ASSERT_TRUE(m_screen.MoveItem(1, -1));
    EXPECT_EQ(StoredOrder(), (std::vector<int>{c, a}));
    EXPECT_EQ(m_screen.SelectedIndex(), 0) << "the moved item stays selected";
    // C is first now, so only MoveUp is greyed.
    EXPECT_EQ(ItemButtonsDisabled(), (std::vector<bool>{false, false, true, false}));
    // Every place becomes 5 behind the screen, so StoredOrder falls back to ID order, a before c,
    // while the screen still shows c, a; moving c down stores a, c again.
    FixtureExecute(g_MainConnection, "UPDATE CateringItems SET MyIndex=5");
    ASSERT_TRUE(m_screen.MoveItem(0, +1));
    EXPECT_EQ(StoredOrder(), (std::vector<int>{a, c}));

    // Items changed behind the screen's back do not move as it last showed
    // them: the list shows what is stored, the item still chosen, and says so.
    FixtureExecute(g_MainConnection, "UPDATE CateringItems SET MyIndex=1-MyIndex");
    CString told;
    CWndDriver::WhenModalShown([&](CDialog& notice) {
        // The notice is a frmMessageBox; its text is kept for the check below.
        told = dynamic_cast<frmMessageBox&>(notice).m_Message;
        notice.EndDialog(IDOK);
    });
    // The screen's index 1 holds C, but C is stored first, so the move is refused and the list is
    // shown as stored.
    EXPECT_FALSE(m_screen.MoveItem(1, -1)) << "C stands first already";
    EXPECT_EQ(told, CString("Your change to the catering plan could not be saved."));
    EXPECT_EQ(StoredOrder(), (std::vector<int>{c, a}));
    EXPECT_EQ(m_screen.Item(0).m_ID, c);
    EXPECT_EQ(m_screen.SelectedIndex(), 0);
    EXPECT_EQ(ItemButtonsDisabled(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(frmCateringDetailsTest, AReloadInAnotherOrderKeepsSelectionAndUnfoldingWithTheirItems)
{
    int anna = AddGuest("Anna", "Brook");
    int ben = AddGuest("Ben", "Carter");
    int buffet =
        AddItem("Buffet", "PerHead", 12.5, 0, "|" + std::to_string(anna) + "||" + std::to_string(ben) + "|");
    AddItem("Wine", "PerBottle", 9.99, 20);
    int cake = AddItem("Cake", "OneOffCost", 350, 1);
    Open();
    // Unfolds the buffet, then selects the cake, the third box.
    Press(CPoint(37, 94 + 54)); // the buffet's expand box
    Press(CPoint(200, Box(2).m_Top + 10)); // the cake
    ASSERT_TRUE(Expanded(0));
    ASSERT_EQ(m_screen.SelectedIndex(), 2);

    // 2-MyIndex maps places 0, 1, 2 to 2, 1, 0, reversing the order.
    FixtureExecute(g_MainConnection, "UPDATE CateringItems SET MyIndex=2-MyIndex"); // cake, wine, buffet
    m_screen.LoadItems();
    m_driver.Grab();
    ASSERT_EQ(m_screen.Item(0).m_ID, cake);
    ASSERT_EQ(m_screen.Item(2).m_ID, buffet);
    // The selection follows the cake's ID to its new index.
    EXPECT_EQ(m_screen.SelectedIndex(), 0) << "the cake, now first";
    EXPECT_EQ(ItemButtonsDisabled(), (std::vector<bool>{false, false, true, false})) << "first: it cannot move up";
    EXPECT_FALSE(Expanded(0));
    EXPECT_TRUE(Expanded(2));
    // The buffet's two guests: 50 + 2 × 19 = 88.
    EXPECT_EQ(Box(2).m_Bottom - Box(2).m_Top, 50 + 19 * 2) << "the buffet unfolds its guests where it now stands";
}

TEST_F(frmCateringDetailsTest, AFailedWriteLeavesListAndRowsAndSaysSoOnce)
{
    int a = AddItem("A", "PerUnit", 1, 1);
    int b = AddItem("B", "PerUnit", 1, 1);
    Open();
    // Every UPDATE of the items table now aborts with "refused".
    FixtureExecute(g_MainConnection, "CREATE TRIGGER NoChanges BEFORE UPDATE ON CateringItems "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    int notices = 0;
    auto closeNotice = [&](CDialog& notice) {
        ++notices;
        notice.EndDialog(IDOK);
    };
    // The hook is set again before each call that shows a notice.
    CWndDriver::WhenModalShown(closeNotice);
    EXPECT_FALSE(m_screen.MoveItem(0, +1));
    CWndDriver::WhenModalShown(closeNotice);
    EXPECT_FALSE(m_screen.DeleteItem(0));
    // One notice for each failed call.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(m_screen.ItemCount(), 2);
    EXPECT_EQ(m_screen.Item(0).m_ID, a);
    // The deleted row is still stored, so the refused write left the table as it was.
    EXPECT_EQ(StoredOrder(), (std::vector<int>{a, b}));
}

TEST_F(frmCateringDetailsTest, TheTextFileHoldsEachItemAndTheTotalFromColumn51)
{
    CTempFolder folder;
    int anna = AddGuest("Anna", "Brook");
    AddItem("Buffet", "PerHead", 12.5, 0, "|" + std::to_string(anna) + "|");
    AddItem("A very long name for a unit charge", "PerUnit", 123456.78, 1234567);
    Open();
    // Unfolded through the row states directly, so the guest list is written under the buffet.
    m_screen.m_Rows.SetExpanded(m_screen.Item(0).m_ID, true);
    m_driver.Grab();
    std::string path = folder.File("catering.txt");
    // Points the export at the temp file before WriteDetails writes to it.
    ASSERT_TRUE(m_screen.m_Export.ExportBeginAt(path.c_str()));
    m_screen.WriteDetails();

    const std::string under(80, '_');
    const std::string dash(80, '-');
    // Pads a label to 50 characters, so the amount starts at column 51; every label used here
    // stays within 50.
    auto padded = [](std::string text) { return text + std::string(50 - text.size(), ' '); };
    std::string charge = "123456.78 per unit x 1234567 units";
    // The buffet's block: a line of underscores opens each item, dashes separate its parts, and
    // each guest is written last name first, indented two spaces.
    std::string expected = "Catering Details\r\n \r\n" + under + "\r\nBuffet\r\n" + dash + "\r\n" +
                           padded("12.50 per head x 1 guests") + "12.50 \r\n" + dash + "\r\nGuests\r\n" + dash +
                           "\r\n  Brook, Anna\r\n" + under + "\r\n \r\n" + under +
                           "\r\nA very long name for a unit charge\r\n" + dash + "\r\n";
    std::string content = ReadFile(path);
    ASSERT_EQ(content.substr(0, expected.size()), expected);
    // The 34-character charge line is padded with 16 spaces to reach column 51.
    EXPECT_NE(content.find(charge + std::string(50 - charge.size(), ' ')), std::string::npos);
    std::string total = CCateringPlan::FormatCents(m_screen.GrandTotal()).ToUtf8();
    // The file ends with "Total" padded to 50, the total, then " \r\n", the 3 extra characters
    // counted.
    EXPECT_EQ(content.substr(content.size() - (50 + total.size() + 3)), padded("Total") + total + " \r\n");
}

TEST_F(frmCateringDetailsTest, AnEmptyListsFileHasItsHeadingAndTotal)
{
    CTempFolder folder;
    Open();
    std::string path = folder.File("empty.txt");
    ASSERT_TRUE(m_screen.m_Export.ExportBeginAt(path.c_str()));
    m_screen.WriteDetails();
    // "Total" plus 45 spaces makes 50, so 0.00 also begins at column 51.
    EXPECT_EQ(ReadFile(path), "Catering Details\r\n \r\nTotal" + std::string(45, ' ') + "0.00 \r\n");
}

TEST_F(frmCateringDetailsTest, AnAddedItemIsChosenAtTheNextPaintAndAnEditKeepsItsPlace)
{
    AddItem("Cake", "OneOffCost", 350, 1);
    Open();
    // The hook fills in the popup as a user would and accepts it.
    CWndDriver::WhenModalShown([](CDialog& d) {
        auto& popup = static_cast<frmCateringItemPopup&>(d);
        popup.SetText("ItemName", "Wine");
        popup.SetText("Type", "Per Bottle");
        popup.SetText("NumBottles", "12");
        popup.SetText("PricePerBottle", "8.50");
        popup.Invalidate(FALSE);
        popup.UpdateWindow();
        popup.OnAccept();
    });
    m_screen.AddItem();
    m_driver.Grab();
    ASSERT_EQ(m_screen.ItemCount(), 2);
    EXPECT_EQ(m_screen.Item(1).m_Name, CString("Wine"));
    // The new item is last and selected, so only MoveDown is greyed.
    EXPECT_EQ(m_screen.SelectedIndex(), 1);
    EXPECT_EQ(ItemButtonsDisabled(), (std::vector<bool>{false, false, false, true}));
    m_driver.Grab();
    // 12 bottles × 8.50 = 102.00, or 10200 cents, added to the cake's 35000.
    EXPECT_EQ(m_screen.GrandTotal(), 35000 + 10200);

    CWndDriver::WhenModalShown([](CDialog& d) {
        auto& popup = static_cast<frmCateringItemPopup&>(d);
        // The edit popup opens on the stored bottle count and price.
        EXPECT_EQ(popup.Text("NumBottles"), CString("12"));
        EXPECT_EQ(popup.Text("PricePerBottle"), CString("8.50"));
        popup.SetText("NumBottles", "24");
        popup.OnAccept();
    });
    m_screen.EditSelectedItem();
    m_driver.Grab();
    // The edited item keeps index 1 and stays selected.
    EXPECT_EQ(m_screen.Item(1).m_Quantity, 24);
    EXPECT_EQ(m_screen.SelectedIndex(), 1);
}

// Prices a float would hold a cent out (150,000.01 as 150,000.02,
// 1,234,567.89 as 1,234,567.88) stay exact from the edit popup through the
// screen to the text file.
TEST_F(frmCateringDetailsTest, LargePricesKeepTheirCentsThroughTheEditPopupAndTheTextFile)
{
    AddItem("Marquee", "OneOffCost", 150000.01, 1);
    AddItem("Venue", "PerUnit", 1234567.89, 1);
    Open();
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        // Selects item i by pressing 10 pixels into its box.
        Press(CPoint(200, 94 + 71 * i + 10));
        CWndDriver::WhenModalShown([&](CDialog& d) {
            auto& popup = static_cast<frmCateringItemPopup&>(d);
            // The price field's name follows the item type: OneOffCost for the marquee,
            // PricePerUnit for the venue.
            shown.push_back(popup.Text(i == 0 ? "OneOffCost" : "PricePerUnit").ToUtf8());
            popup.OnAccept(); // stores the price as shown
        });
        m_screen.EditSelectedItem();
        m_driver.Grab();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"150000.01", "1234567.89"}));
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT Price FROM CateringItems ORDER BY MyIndex");
    // Accepting unchanged writes the shown price back, and the stored double must still match to
    // within a few units in the last place.
    EXPECT_DOUBLE_EQ(ReadFieldFloat(rs, "Price"), 150000.01);
    rs.MoveNext();
    EXPECT_DOUBLE_EQ(ReadFieldFloat(rs, "Price"), 1234567.89);
    // In cents: 15000001 + 123456789 = 138456790, which the file writes as 1384567.90.
    EXPECT_EQ(m_screen.GrandTotal(), 15000001 + 123456789);

    CTempFolder folder;
    std::string path = folder.File("money.txt");
    ASSERT_TRUE(m_screen.m_Export.ExportBeginAt(path.c_str()));
    m_screen.WriteDetails();
    const std::string content = ReadFile(path);
    auto padded = [](std::string text) { return text + std::string(50 - text.size(), ' '); };
    EXPECT_NE(content.find(padded("One-off Cost") + "150000.01 \r\n"), std::string::npos) << content;
    EXPECT_NE(content.find(padded("1234567.89 per unit x 1 units") + "1234567.89 \r\n"), std::string::npos)
        << content;
    EXPECT_NE(content.find(padded("Total") + "1384567.90 \r\n"), std::string::npos) << content;
}
