// The seating plan's commands through its window: stepping through the
// tables, deleting and clearing them (and a failed write leaving all as it
// was), placing a new table, zooming by button and by the middle button,
// the double-click on a guest's row, and what Add Table offers again.

#include "seating/frmAddTable.h"
#include "shell/frmHyperHelp.h"
#include "tests/seating/CSeatingPlanFixture.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/FixtureWrites.h"

#include <string>
#include <vector>

namespace {

// Counts rows straight from the plan's database, so a test checks what was stored and not the
// screen's copy. The name is joined into the SQL text, so it must be a plain table name.
int CountRows(const char* table)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, std::string("SELECT COUNT(*) AS N FROM ") + table);
    return ReadFieldInt(rs, "N");
}

// Ordered by ID so that the stored names come back in a fixed order that can be compared with the
// screen's tables after a removal.
std::vector<std::string> StoredTableNames()
{
    std::vector<std::string> names;
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT TableName FROM SeatingPlanTables ORDER BY ID");
    for (; !rs.IsEOF(); rs.MoveNext())
        names.push_back(ReadFieldString(rs, "TableName").ToUtf8());
    return names;
}

// Answers the next question with Yes or No.
void Answer(bool yes)
{
    // Must be set before the action that asks. Yes goes through the form's own OnYes, so the
    // dialog must be a frmBase, since dynamic_cast on a reference throws otherwise. No ends it
    // with result 0.
    CWndDriver::WhenModalShown([yes](CDialog& dialog) {
        if (yes)
            dynamic_cast<frmBase&>(dialog).OnYes();
        else
            dialog.EndDialog(0);
    });
}

} // namespace

// Adds readers of the screen's in-memory plan and toolbar, so that the tests can set what the form
// holds beside what the database holds.
class SeatingCommandsTest : public frmSeatingPlanTest {
protected:
    // Reads up to m_TableCount rather than the array's size.
    std::vector<std::string> TableNames() const
    {
        std::vector<std::string> names;
        for (int t = 0; t < m_screen.m_Plan.m_TableCount; ++t)
            names.push_back(m_screen.m_Plan.m_Tables[t].m_TableName.ToUtf8());
        return names;
    }
    // A button missing from the toolbar also counts as disabled.
    bool Disabled(const char* key)
    {
        CToolButton* button = m_screen.m_ToolButtons.FindButton(key);
        return !button || button->m_Disabled;
    }
    // The top-left pixel of a cell at normal zoom, plus a few pixels in.
    CPoint Inside(int cellX, int cellY) const
    {
        // A cell spans 20 pixels at normal zoom, as the scroll checks below use, so ten pixels in
        // lands inside the cell and not on its edge.
        CPoint corner = Cell(cellX, cellY);
        return CPoint(corner.x + 10, corner.y + 10);
    }
    const CSeatingGuest& Guest(int family, int index) const
    {
        // A reference into the screen's array: it is only good until the plan's arrays change.
        return m_screen.m_Plan.m_Families[family].m_Guests[index];
    }
};

// Without a highlighted table, rename and delete are greyed out: a click on
// either opens nothing and leaves the tables as they are.
TEST_F(SeatingCommandsTest, AClickOnAGreyedButtonDoesNothing)
{
    AddTable("A", 0, 0, 2, 2);
    Open();
    // Checked first so that the click check below cannot pass on buttons that were never greyed.
    ASSERT_TRUE(Disabled("RenameTable") && Disabled("DeleteTable"));
    EXPECT_EQ(m_driver.ClickDisabledToolButtons(), std::vector<CString>{});
    EXPECT_EQ(TableNames(), std::vector<std::string>{"A"});
}

TEST_F(SeatingCommandsTest, NextAndPreviousWrapAndScrollToTheTable)
{
    AddTable("A", 0, 0, 2, 2);
    AddTable("B", 10, 0, 3, 1);
    AddTable("C", 0, 10, 1, 1);
    Open();
    EXPECT_TRUE(Disabled("RenameTable") && Disabled("DeleteTable"));
    // From no highlight, Next starts at index 0 and wraps from the last table, 2, back to 0.
    // Previous from 0 wraps to 2.
    const struct {
        const char* button;
        int selected;
    } steps[] = {
        {"NextTable", 0},     {"NextTable", 1},         {"NextTable", 2}, {"NextTable", 0},
        {"PreviousTable", 2}, {"PreviousTable", 1},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(m_driver.ClickElement(step.button));
        EXPECT_EQ(m_screen.SelectedTableIndex(), step.selected) << step.button;
        const CSeatingTable& table = m_screen.m_Plan.m_Tables[step.selected];
        // The view is scrolled to the table's centre cell less 13, at 20 pixels a cell. For B at x
        // 10 and width 3 this is (10 + 1 - 13) * 20 = -40.
        EXPECT_EQ(m_screen.m_ScrollX, (table.m_X + table.m_Width / 2 - 13) * 20);
        // The zoomed view follows too, at 8 pixels a cell less 120. For C at y 10 and height 1, 1
        // / 2 is 0 in integers, giving (10 + 0 - 10) * 8 - 120 = -120.
        EXPECT_EQ(m_screen.m_ZoomScrollY, (table.m_Y + table.m_Height / 2 - 10) * 8 - 120);
        EXPECT_FALSE(Disabled("RenameTable") || Disabled("DeleteTable"));
        EXPECT_EQ(m_screen.m_ShownTableName, table.m_TableName) << step.button;
    }
    // Nothing highlighted: Previous starts at the first table too.
    m_screen.UpdateTableButtons();
    m_screen.SelectPreviousTable();
    EXPECT_EQ(m_screen.SelectedTableIndex(), 0);
}

TEST_F(SeatingCommandsTest, DeletingATableUnseatsItsGuestsAndRenumbersTheRest)
{
    // Family 0 is no family row. The seats are written before Open so that the screen loads both
    // guests as seated.
    int amy = AddGuest("Amy", 0);
    int ben = AddGuest("Ben", 0);
    AddTable("A", 0, 0, 1, 1);
    int b = AddTable("B", 5, 0, 2, 1);
    AddTable("C", 10, 0, 1, 1);
    Seat(b, 1, 1, amy);
    Seat(b, 3, 0, ben);
    Open();
    ASSERT_EQ(m_screen.CountSeatedGuests(), 2);

    // The Delete key does nothing while no table is highlighted.
    m_driver.PressKey(VK_DELETE);
    EXPECT_EQ(m_screen.m_Plan.m_TableCount, 3);

    m_screen.HighlightTable(1);
    // Set before the key press, since the press opens the question modally. No must leave all
    // three tables.
    Answer(false);
    m_driver.PressKey(VK_DELETE);
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"A", "B", "C"}));

    Answer(true);
    m_driver.PressKey(VK_DELETE);
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"A", "C"}));
    // Removing B renumbers what is left in place, so C drops from 3 to 2, and its seats carry the
    // new number too.
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(m_screen.m_Plan.m_Tables[t].m_Number, t + 1);
        EXPECT_EQ(m_screen.m_Plan.m_Tables[t].m_TopSeats[0].m_TableNumber, t + 1);
    }
    EXPECT_EQ(StoredTableNames(), (std::vector<std::string>{"A", "C"}));
    // Both seats were on B, so every stored seat row goes and the in-memory seated count falls to
    // 0.
    EXPECT_EQ(CountRows("SeatingPlanSeats"), 0);
    EXPECT_EQ(m_screen.CountSeatedGuests(), 0);
}

TEST_F(SeatingCommandsTest, ClearAllAsksAndYesErasesEveryTableAndSeat)
{
    int amy = AddGuest("Amy", 0);
    int a = AddTable("A", 0, 0, 1, 1);
    AddTable("B", 5, 0, 1, 1);
    Seat(a, 2, 0, amy);
    Open();
    // No must leave both tables and Amy's stored seat. Only the Yes that follows erases the tables
    // and seats.
    Answer(false);
    ASSERT_TRUE(m_driver.ClickElement("ClearAll"));
    EXPECT_EQ(m_screen.m_Plan.m_TableCount, 2);
    EXPECT_EQ(CountRows("SeatingPlanSeats"), 1);

    Answer(true);
    ASSERT_TRUE(m_driver.ClickElement("ClearAll"));
    EXPECT_EQ(m_screen.m_Plan.m_TableCount, 0);
    EXPECT_EQ(CountRows("SeatingPlanTables"), 0);
    EXPECT_EQ(CountRows("SeatingPlanSeats"), 0);
    EXPECT_EQ(m_screen.CountSeatedGuests(), 0);
}

TEST_F(SeatingCommandsTest, AFailedRemovalLeavesTablesRowsAndGuestsAsTheyWere)
{
    int amy = AddGuest("Amy", 0);
    int a = AddTable("A", 0, 0, 1, 1);
    // Side 1, seat 0 is loaded as A's first top seat, the seat that is checked as occupied below.
    Seat(a, 1, 0, amy);
    // The trigger aborts any delete from the seat table, so both removal paths fail partway
    // through their writes.
    ASSERT_TRUE(FixtureSql(g_MainConnection, "CREATE TRIGGER KeepSeats BEFORE DELETE ON SeatingPlanSeats "
                                             "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    Open();
    std::vector<std::string> notices;
    SetNoticeHook([&](const CNoticeRequest& request) {
        notices.push_back(request.m_Message.ToUtf8());
        return 0;
    });
    // Both paths run on the same plan: first a single removal, then Clear All answered Yes. Each
    // must raise exactly one notice and leave screen, seats and rows unchanged.
    for (bool clearAll : {false, true}) {
        SCOPED_TRACE(clearAll);
        notices.clear();
        if (clearAll) {
            Answer(true);
            m_screen.ClearAllTables();
        } else {
            m_screen.RemoveTable(0);
        }
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(TableNames(), (std::vector<std::string>{"A"}));
        EXPECT_TRUE(m_screen.m_Plan.m_Tables[0].m_TopSeats[0].m_Occupied);
        EXPECT_EQ(m_screen.CountSeatedGuests(), 1);
        EXPECT_EQ(StoredTableNames(), (std::vector<std::string>{"A"}));
        EXPECT_EQ(CountRows("SeatingPlanSeats"), 1);
    }
}

TEST_F(SeatingCommandsTest, ANewTableWaitsForAClickOnTheFloorAndIsRefusedOverAnother)
{
    AddTable("A", 0, 0, 2, 2);
    // Stage 4 is chosen so that placing the table moves the tutorial on, as checked after the
    // paint below.
    Open(4);
    std::vector<std::string> notices; // the tutorial's boxes left out
    SetNoticeHook([&](const CNoticeRequest& request) {
        if (!request.m_IsHelp)
            notices.push_back(request.m_Message.ToUtf8());
        return 0;
    });
    // Puts the screen in the state that an accepted Add Table dialog leaves. m_LastTableName is
    // filled in so that the test can see placing clear it.
    m_screen.m_PlacingTable = true;
    m_screen.m_NewTableName = "Top Table";
    m_screen.m_NewTableWidth = 3;
    m_screen.m_NewTableHeight = 1;
    m_screen.m_LastTableName = "Top Table";

    m_driver.MouseMove(CPoint(650, 300));
    m_driver.Click(CPoint(650, 300));
    EXPECT_TRUE(m_screen.m_PlacingTable) << "a click beside the floor leaves the table waiting";
    EXPECT_EQ(m_screen.m_Plan.m_TableCount, 1);

    // A 3 by 1 table at cell (4, 3) spans cells 4 to 6, clear of A's cells 0 to 1 and of the seats
    // around A.
    CPoint spot = Inside(4, 3);
    m_driver.MouseMove(spot);
    m_driver.Click(spot);
    EXPECT_FALSE(m_screen.m_PlacingTable);
    ASSERT_EQ(m_screen.m_Plan.m_TableCount, 2);
    const CSeatingTable& placed = m_screen.m_Plan.m_Tables[1];
    EXPECT_EQ(placed.m_Number, 2);
    EXPECT_EQ(CPoint(placed.m_X, placed.m_Y), CPoint(4, 3));
    // A width of 3 gives three top seats and a height of 1 gives one left seat.
    EXPECT_EQ(placed.m_TopSeats.GetSize(), 3);
    EXPECT_EQ(placed.m_LeftSeats.GetSize(), 1);
    EXPECT_EQ(StoredTableNames(), (std::vector<std::string>{"A", "Top Table"}));
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT ID, X, Y, Width, Height FROM SeatingPlanTables WHERE TableName='Top Table'");
        ASSERT_FALSE(rs.IsEOF());
        // The in-memory table takes the ID of the new stored row.
        EXPECT_EQ(ReadFieldInt(rs, "ID"), placed.m_ID);
        EXPECT_EQ(ReadFieldInt(rs, "Width"), 3);
    }
    // A placed table leaves no name for Add Table to offer again.
    EXPECT_TRUE(m_screen.m_LastTableName.IsEmpty());
    m_driver.Grab();
    EXPECT_EQ(m_screen.m_HelpStage, 7) << "placed at stage 4: the paint shows stages 5 and 7";
    EXPECT_TRUE(notices.empty());

    // Over the first table: the notice, no table, and no longer waiting.
    m_screen.m_PlacingTable = true;
    m_screen.m_NewTableName = "Second";
    spot = Inside(1, 1);
    m_driver.MouseMove(spot);
    m_driver.Click(spot);
    EXPECT_FALSE(m_screen.m_PlacingTable);
    EXPECT_EQ(m_screen.m_Plan.m_TableCount, 2);
    // The refused drop writes nothing: both rows remain as they were.
    EXPECT_EQ(CountRows("SeatingPlanTables"), 2);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "This action has caused a table segment to overlap another table segment.");
}

TEST_F(SeatingCommandsTest, ZoomKeepsEachPanelOffsetAndTurnsTheButton)
{
    // Thirty guests make the guest list taller than its panel, so an offset of 100 there can be
    // kept. The table list, with one table, fits and goes back to 0.
    int family = Insert("INSERT INTO Families (FamilyName) VALUES ('Many')");
    for (int i = 0; i < 30; ++i)
        AddGuest("Guest", family);
    AddTable("A", 0, 0, 1, 1);
    Open();
    m_screen.m_ScrollOffset = 100;
    CToolButton* zoom = m_screen.m_ToolButtons.FindButton("Zoom");
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(m_driver.ClickElement("Zoom"));
    EXPECT_TRUE(m_screen.m_ZoomedOut);
    // The button's source x moves from 210 to 180 as it turns to Zoom in, and back again.
    EXPECT_EQ(zoom->m_SourceX, 180);
    EXPECT_EQ(zoom->m_Tip.m_Text.ToUtf8(), "Zoom in");
    EXPECT_EQ(m_screen.m_ScrollOffset, 0) << "the table list fits the panel";
    ASSERT_TRUE(m_driver.ClickElement("Zoom"));
    EXPECT_FALSE(m_screen.m_ZoomedOut);
    EXPECT_EQ(zoom->m_SourceX, 210);
    EXPECT_EQ(zoom->m_Tip.m_Text.ToUtf8(), "Zoom out");
    EXPECT_EQ(m_screen.m_ScrollOffset, 100) << "the guest panel's own offset comes back";

    // The middle button, pressed or double-clicked anywhere, toggles it too.
    m_driver.MiddleClick(CPoint(300, 300));
    EXPECT_TRUE(m_screen.m_ZoomedOut);
    EXPECT_EQ(zoom->m_Tip.m_Text.ToUtf8(), "Zoom in");
    // (650, 200) lies off the floor, beside where the earlier click at (300, 300) was made.
    m_driver.MiddleClick(CPoint(650, 200));
    EXPECT_FALSE(m_screen.m_ZoomedOut);
}

TEST_F(SeatingCommandsTest, ZoomedOutTheTableListPicksATableAndThenShowsItsGuests)
{
    AddTable("A", 0, 0, 1, 1);
    AddTable("B", 20, 20, 2, 2);
    Open();
    ASSERT_TRUE(m_driver.ClickElement("Zoom"));
    ASSERT_TRUE(m_screen.m_ZoomedOut);
    // B's row: the list's rows begin at 144, 20 pixels apart.
    const CPoint rowB(650, 144 + 20 + 9);
    m_driver.MouseMove(rowB);
    m_driver.Click(rowB);
    EXPECT_EQ(m_screen.SelectedTableIndex(), 1);
    EXPECT_FALSE(Disabled("RenameTable"));
    // Picking B scrolls the zoomed view to its centre cell: (21 - 13) * 8 - 160 = -96 across and
    // (21 - 10) * 8 - 120 = -32 down.
    EXPECT_EQ(m_screen.m_ZoomScrollX, (20 + 1 - 13) * 8 - 160);
    EXPECT_EQ(m_screen.m_ZoomScrollY, (20 + 1 - 10) * 8 - 120);

    // The panel now lists B's guests: A's old row picks nothing.
    const CPoint rowA(650, 144 + 9);
    m_driver.MouseMove(rowA);
    m_driver.Click(rowA);
    EXPECT_EQ(m_screen.SelectedTableIndex(), 1);
}

TEST_F(SeatingCommandsTest, ADoubleClickOnATableZoomedOutZoomsInOnIt)
{
    AddTable("A", 0, 0, 1, 1);
    AddTable("B", 20, 20, 2, 2);
    Open();
    ASSERT_TRUE(m_driver.ClickElement("Zoom"));
    // Zeroing the zoomed scroll pins the view, so the points that Cell gives below fall where the
    // test expects.
    m_screen.m_ZoomScrollX = 0;
    m_screen.m_ZoomScrollY = 0;
    // Empty floor first: no table is highlighted.
    m_screen.HighlightTable(0);
    const CPoint empty(Cell(10, 10).x + 3, Cell(10, 10).y + 3);
    m_driver.MouseMove(empty);
    m_driver.DoubleClick(empty);
    EXPECT_TRUE(m_screen.m_ZoomedOut);
    EXPECT_EQ(m_screen.SelectedTableIndex(), frmSeatingPlan::kNoTable);

    // Cell (21, 21) lies within B, which spans cells 20 to 21 each way.
    const CPoint onB(Cell(21, 21).x + 3, Cell(21, 21).y + 3);
    m_driver.MouseMove(onB);
    m_driver.DoubleClick(onB);
    EXPECT_FALSE(m_screen.m_ZoomedOut);
    EXPECT_EQ(m_screen.SelectedTableIndex(), 1);
    // Zooming in centres B at normal zoom: (21 - 13) * 20 = 160 across and (21 - 10) * 20 = 220
    // down.
    EXPECT_EQ(m_screen.m_ScrollX, (20 + 1 - 13) * 20);
    EXPECT_EQ(m_screen.m_ScrollY, (20 + 1 - 10) * 20);
    const CSeatingTable& b = m_screen.m_Plan.m_Tables[1];
    EXPECT_EQ(CPoint(b.m_X, b.m_Y), CPoint(20, 20)) << "the presses of the double-click moved nothing";
}

TEST_F(SeatingCommandsTest, ADoubleClickOnAGuestsRowHighlightsTheGuestsTable)
{
    int first = Insert("INSERT INTO Families (FamilyName) VALUES ('Able')");
    int second = Insert("INSERT INTO Families (FamilyName) VALUES ('Baker')");
    int third = Insert("INSERT INTO Families (FamilyName) VALUES ('Cole')");
    AddGuest("Amy", first);
    AddGuest("Ann", first);
    AddGuest("Bob", second);
    AddGuest("Bea", second);
    AddGuest("Cy", third);
    int cal = AddGuest("Cal", third);
    AddTable("A", 0, 0, 1, 1);
    int b = AddTable("B", 20, 20, 2, 1);
    // Only Cal is seated, on B. Cy, in the row above, sits nowhere.
    Seat(b, 3, 1, cal);
    Open();
    ASSERT_EQ(m_screen.m_Plan.m_FamilyCount, 3);
    // The row arithmetic below needs Cal to be loaded as the second guest of the third family.
    ASSERT_EQ(Guest(2, 1).m_ID, cal);
    // Cal's row: three headings of 21 pixels and five guests of 20 before it.
    const int calRow = 124 + 3 * 21 + 5 * 20;
    // At normal zoom the guest panel's rows start at 124, and the 9 aims inside Cal's 20 pixel
    // row.
    m_driver.DoubleClick(CPoint(650, calRow + 9));
    EXPECT_EQ(m_screen.SelectedTableIndex(), 1);
    EXPECT_EQ(m_screen.m_ScrollX, (20 + 1 - 13) * 20);
    // Cy's row just above: nobody's table, no highlight.
    m_driver.DoubleClick(CPoint(650, calRow - 20 + 9));
    EXPECT_EQ(m_screen.SelectedTableIndex(), frmSeatingPlan::kNoTable);
}

TEST_F(SeatingCommandsTest, AfterARefusedPlacingAddTableOffersTheSameNameAndSize)
{
    AddTable("A", 0, 0, 2, 2);
    // Stage 2 makes Add Table open its dialog in tutorial mode, as the first handler checks.
    Open(2);
    std::vector<std::string> notices;
    SetNoticeHook([&](const CNoticeRequest& request) {
        if (!request.m_IsHelp)
            notices.push_back(request.m_Message.ToUtf8());
        return 0;
    });
    // The first dialog sees the defaults: no name, since none was kept, and width 1.
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        auto& popup = dynamic_cast<frmAddTable&>(dialog);
        EXPECT_TRUE(popup.m_TableName.IsEmpty());
        EXPECT_EQ(popup.m_TableWidth, 1);
        EXPECT_TRUE(popup.m_TutorialMode) << "opened at the screen's stage 2";
        popup.m_TableName = "Top Table";
        popup.m_TableWidth = 3;
        popup.m_TableHeight = 2;
        popup.EndDialog(IDOK);
    });
    ASSERT_TRUE(m_driver.ClickElement("AddTable"));
    EXPECT_TRUE(m_screen.m_PlacingTable);
    EXPECT_EQ(m_screen.m_NewTableName.ToUtf8(), "Top Table");
    EXPECT_EQ(m_screen.m_NewTableWidth, 3);
    m_driver.Grab();
    EXPECT_EQ(m_screen.m_HelpStage, 4) << "accepted at stage 2: the paint then shows stage 3";

    // Cell (0, 0) lies inside A, so this drop is refused with one notice and placing ends.
    CPoint spot = Inside(0, 0);
    m_driver.MouseMove(spot);
    m_driver.Click(spot);
    EXPECT_FALSE(m_screen.m_PlacingTable);
    EXPECT_EQ(notices.size(), 1u);

    // After the refusal, the dialog is offered the same name and size again. Cancelling starts no
    // placing, but keeps the typed name in m_LastTableName.
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        auto& popup = dynamic_cast<frmAddTable&>(dialog);
        EXPECT_EQ(popup.m_TableName.ToUtf8(), "Top Table");
        EXPECT_EQ(popup.m_TableWidth, 3);
        EXPECT_EQ(popup.m_TableHeight, 2);
        popup.m_TableName = "Typed then cancelled";
        popup.EndDialog(0);
    });
    ASSERT_TRUE(m_driver.ClickElement("AddTable"));
    EXPECT_FALSE(m_screen.m_PlacingTable);
    EXPECT_EQ(m_screen.m_LastTableName.ToUtf8(), "Typed then cancelled");
    EXPECT_EQ(m_screen.m_Plan.m_TableCount, 1);
}

TEST_F(SeatingCommandsTest, PrintSendsTheFloorPlanAndThenTheTableSheets)
{
    AddTable("A", 0, 0, 2, 1);
    Open();
    // Records the jobs that the print command sends, so that they can be counted and inspected.
    CRecordingPrinter printer;
    ASSERT_TRUE(m_driver.ClickElement("Print"));
    ASSERT_EQ(printer.JobCount(), 2);
    EXPECT_TRUE(printer.Job(0).landscape) << "the floor plan";
    EXPECT_FALSE(printer.Job(1).landscape) << "the table sheets";
    // A, the only table, is given print number 1 for the sheets.
    EXPECT_EQ(m_screen.m_Plan.m_Tables[0].m_PrintNumber, 1);
}

TEST_F(SeatingCommandsTest, HelpOpensAWindowOfItsOwnWithTheThirteenQuestionsEachClick)
{
    Open();
    ASSERT_TRUE(m_driver.ClickElement("Help"));
    frmHyperHelp* first = m_screen.m_HelpWindow;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_QuestionCount, 13);
    EXPECT_EQ(first->m_Questions[1].m_Question.ToUtf8(), "How do I add a table to my seating plan?");
    EXPECT_EQ(first->m_Questions[12].m_Question.ToUtf8(), "What does the icon 'Print to Text File' do?");
    ASSERT_TRUE(m_driver.ClickElement("Help"));
    // Each click opens a new help window rather than bringing back the first one.
    EXPECT_NE(m_screen.m_HelpWindow, first);
    first->RequestClose(); // each frees itself
    m_screen.m_HelpWindow->RequestClose();
    // Handles pending events so that both requested closes take effect before the test ends.
    CWndDriver::ProcessEvents();
}
