// The seating plan under the mouse, through its window: the cell and table
// under the pointer, the hit zones with their cursors, the scroll arrows,
// and the drags of tables and guests, each checked in memory and in the
// plan's rows, with the overlap notice, the removal question and a release
// whose write fails.

#include "seating/frmSeatingPlan.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/frmConfirm.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Side indices as the plan stores them: Seat writes them into TableQuadrant, Row prints them, and
// Occupant passes them to CSeatingTable::Side, so all three use the same numbers.
constexpr int kTop = CSeatingTable::Top;
constexpr int kRight = CSeatingTable::Right;
constexpr int kBottom = CSeatingTable::Bottom;
constexpr int kLeft = CSeatingTable::Left;

// Off the floor plan and the panel: a move there leaves nothing under the
// pointer and keeps two presses apart.
const CPoint kAway(300, 545);

// Compared character for character with the text the confirm dialog receives, so any change to the
// screen's wording must be made here as well.
const char* kQuestion = "This action has caused some guests to be removed from one of your tables. If this is what "
                        "you intended, please click 'Yes' below.";
const char* kOverlap = "This action has caused a table segment to overlap another table segment. The active table "
                       "will be moved back to its initial position.";
// Expected from the notice hook after a release whose database write fails, as the last tests
// check.
const char* kNotSaved = "Your change to the seating plan could not be saved.";

} // namespace

// Each test starts from empty guest, family, catering and seating tables with the tutorial offer
// suppressed, opens frmSeatingPlan through CFormDriver and drives it with mouse events and timer
// ticks. m_Install is declared first, so it is constructed before m_Screen and m_Driver and
// destroyed after them.
class SeatingDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SeatRows and the panel indexes below expect exactly the rows each test writes, so
        // nothing may be left over from a previous test.
        for (const char* table : {"Guests", "Families", "CateringItems", "SeatingPlanTables", "SeatingPlanSeats"})
            FixtureSql(g_MainConnection, CString("DELETE FROM ") + table);
        // No tutorial offer: it is a question of its own.
        FixtureSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='SeatingPlan'");
        // Each notice's message is recorded and 0 returned without any box appearing, so tests
        // read m_Notices instead of blocking; TearDown removes the hook because the lambda
        // captures this fixture.
        SetNoticeHook([this](const CNoticeRequest& request) {
            m_Notices.push_back(request.m_Message);
            return 0;
        });
    }
    void TearDown() override { SetNoticeHook({}); }

    // Returns the new row's ID, which callers pass to Seat and TableRow; Table() takes a position
    // in the loaded plan instead.
    static int AddTable(const char* name, int x, int y, int width, int height)
    {
        return static_cast<int>(FixtureInsert(
            g_MainConnection, "INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES (?, ?, ?, ?, ?)",
            {name, x, y, width, height}));
    }
    // Every guest gets FamilyID 0, so all land in m_Families[0]; the tests rely on the panel
    // listing them in the order they were added, which PanelGuestPoint and the m_Guests[...]
    // checks index.
    static int AddGuest(const char* first)
    {
        return static_cast<int>(FixtureInsert(g_MainConnection,
                                               "INSERT INTO Guests (FirstName, LastName, FamilyID, SeatingRequired, "
                                               "InvitationStatus) VALUES (?, 'Doe', 0, 'Yes', 'Accepted')",
                                               {first}));
    }
    // Writes the seat row straight into the database before Open, so the screen loads it like
    // saved data; GuestName is a fixed text here, and only the last panel test checks the name the
    // screen writes itself.
    static void Seat(int tableId, int side, int number, int guestId)
    {
        ASSERT_TRUE(FixtureSql(g_MainConnection,
                               "INSERT INTO SeatingPlanSeats (SeatTableID, TableQuadrant, SeatNumber, GuestID, "
                               "GuestName) VALUES (?, ?, ?, ?, 'Someone')",
                               {tableId, side, number, guestId}));
    }
    // Opens the screen with both views scrolled to 0: cell (x, y) has its
    // top-left pixel at (22 + 20x, 93 + 20y), zoomed out at (36 + 8x, 96 + 8y).
    void Open()
    {
        // The scrolls are reset after Open, so the pixel formulas in this file hold whatever Open
        // set them to.
        m_Driver.Open(m_Screen);
        m_Screen.m_ScrollX = 0;
        m_Screen.m_ScrollY = 0;
        m_Screen.m_ZoomScrollX = 0;
        m_Screen.m_ZoomScrollY = 0;
        m_Driver.Grab();
    }
    // dx and dy default to the middle of a 20-pixel cell: cell (5, 5) gives (132, 203). Rows are
    // hit-tested from y 96, not 93, so dy from 3 to 22 stays in row cellY, while dy = -2 lands in
    // the row above.
    static CPoint CellPoint(int cellX, int cellY, int dx = 10, int dy = 10)
    {
        return CPoint(22 + 20 * cellX + dx, 93 + 20 * cellY + dy);
    }
    // table is the position in m_Tables, not the row ID; the cell comes from SeatingGeometry, so
    // the point follows the table after a drag or resize.
    CPoint SeatPoint(int table, int side, int seat) const
    {
        CPoint cell = SeatingGeometry::SeatCell(m_Screen.m_Plan.m_Tables[table], side, seat);
        return CellPoint(cell.x, cell.y);
    }
    // The diamond of the panel's guest g of the first group.
    static CPoint PanelGuestPoint(int g) { return CPoint(588, 124 + 21 + 20 * g + 9); }

    // The move onto the point comes just before the press, so the hover fields (table, zone, seat
    // or panel guest) hold this point when MouseDown arrives.
    void Press(CPoint point)
    {
        m_Driver.MouseMove(kAway);
        m_Driver.MouseMove(point);
        m_Driver.MouseDown(point);
    }
    // The midpoint move gives every drag two moves after the press; from (142, 213) to (202, 213)
    // it passes through (172, 213).
    void Drag(CPoint from, CPoint to)
    {
        Press(from);
        m_Driver.MouseMove(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        m_Driver.MouseMove(to);
        m_Driver.MouseUp(to);
    }
    // Answers the next question and keeps its text.
    void Answer(bool yes)
    {
        // Must be called before the action that raises the question, since the handler runs when
        // the modal dialog appears; it treats the dialog as an frmConfirm, records its message and
        // ends it with IDOK for yes or 0 for no.
        CWndDriver::WhenModalShown([this, yes](CDialog& dialog) {
            m_Questions.push_back(static_cast<frmConfirm&>(dialog).m_Message);
            dialog.EndDialog(yes ? IDOK : 0);
        });
    }

    const CSeatingTable& Table(int index) const { return m_Screen.m_Plan.m_Tables[index]; }
    // The guest in a seat, 0 when it is empty.
    int Occupant(int table, int side, int seat) const
    {
        // Side returns the seat array of a side index, indexed by seat number.
        const CSeat& s = (*Table(table).Side(side))[seat];
        return s.m_Occupied ? s.m_GuestID : 0;
    }
    bool Seated(int guestId) const
    {
        // Walks only the first m_FamilyCount families; a guest found in none of them reads as not
        // seated.
        for (int f = 0; f < m_Screen.m_Plan.m_FamilyCount; ++f)
            for (const CSeatingGuest& guest : m_Screen.m_Plan.m_Families[f].m_Guests)
                if (guest.m_ID == guestId)
                    return guest.m_Seated;
        return false;
    }
    static std::vector<int> Geometry(const CSeatingTable& table)
    {
        return {table.m_X, table.m_Y, table.m_Width, table.m_Height};
    }
    static std::vector<int> TableRow(int id)
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT X, Y, Width, Height FROM SeatingPlanTables WHERE ID=?", {id});
        // An empty vector when the row is gone, so it then differs from any four-number geometry.
        if (rs.IsEOF())
            return {};
        return {ReadFieldInt(rs, "X"), ReadFieldInt(rs, "Y"), ReadFieldInt(rs, "Width"), ReadFieldInt(rs, "Height")};
    }
    // Every seat row as "guest:table:side:number", by guest.
    static std::vector<std::string> SeatRows()
    {
        CDbRecordset rs;
        // Ordered by GuestID, then table, so the expected lists name guests in the order AddGuest
        // created them.
        rs.Open(g_MainConnection, "SELECT * FROM SeatingPlanSeats ORDER BY GuestID, SeatTableID");
        std::vector<std::string> rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back(std::to_string(ReadFieldInt(rs, "GuestID")) + ":" +
                           std::to_string(ReadFieldInt(rs, "SeatTableID")) + ":" +
                           std::to_string(ReadFieldInt(rs, "TableQuadrant")) + ":" +
                           std::to_string(ReadFieldInt(rs, "SeatNumber")));
        return rows;
    }
    // Builds the same "guest:table:side:number" text as SeatRows, so expectations compare as
    // strings.
    static std::string Row(int guest, int table, int side, int number)
    {
        return std::to_string(guest) + ":" + std::to_string(table) + ":" + std::to_string(side) + ":" +
               std::to_string(number);
    }

    CTestInstall m_Install;
    frmSeatingPlan m_Screen;
    CFormDriver m_Driver;
    std::vector<CString> m_Notices;
    std::vector<CString> m_Questions;
};

// --- under the mouse

TEST_F(SeatingDragTest, TheCellUnderTheMouseCountsRowsFromY96AndFloorsNegativeCells)
{
    // Each case sets the zoom and all four scrolls, moves the pointer and reads the cell the
    // screen worked out; 9999 in both fields is what it holds off the plan. At normal zoom x
    // 36..555 and y 96..515 count, with columns measured from x 22 and rows from y 96.
    Open();
    struct {
        bool zoomedOut;
        int scroll;
        CPoint mouse;
        int cellX, cellY;
    } const cases[] = {
        {false, 0, {36, 96}, 0, 0},         {false, 0, {555, 515}, 26, 20},
        {false, 0, {35, 200}, 9999, 5},     {false, 0, {556, 200}, 9999, 5},
        {false, 0, {100, 95}, 9999, 9999},  {false, 0, {100, 516}, 9999, 9999},
        {false, 0, {100, 193}, 3, 4},       {false, 0, {100, 196}, 3, 5}, // the drawn line is at 193
        {false, -100, {36, 100}, -5, -5},   {false, -100, {61, 116}, -4, -4},
        {true, 0, {36, 96}, 0, 0},          {true, 0, {51, 111}, 1, 1},
        {true, -150, {40, 100}, -19, -19},  {true, -150, {100, 520}, 9999, 9999},
    };
    // Example: (555, 515) gives (555-22)/20 = 26 and (515-96)/20 = 20. With scroll -100, (36, 100)
    // gives (36-22-100)/20 = -4.3, floored to -5 where truncation would give -4; zoomed out with
    // -150, (40-36-150)/8 = -18.25 floors to -19.
    for (const auto& c : cases) {
        m_Screen.m_ZoomedOut = c.zoomedOut;
        m_Screen.m_ScrollX = m_Screen.m_ScrollY = m_Screen.m_ZoomScrollX = m_Screen.m_ZoomScrollY = c.scroll;
        m_Driver.MouseMove(c.mouse);
        EXPECT_EQ(m_Screen.m_MouseCellX, c.cellX) << c.mouse.x << "," << c.mouse.y << " zoomed " << c.zoomedOut;
        EXPECT_EQ(m_Screen.m_MouseCellY, c.cellY) << c.mouse.x << "," << c.mouse.y << " zoomed " << c.zoomedOut;
    }
}

TEST_F(SeatingDragTest, ZonesAndCursorsOfATableWithItsOutsideBand)
{
    AddTable("Top", 5, 5, 3, 3); // pixels 122..181 by 193..252
    const int guest = AddGuest("Ann");
    Seat(1, kBottom, 2, guest); // the sides are seated elsewhere: the zone wins nearby
    Open();
    // Zones: 1 top, 2 right, 3 left, 4 bottom, 5 to 8 the corners from top-left to bottom-right, 9
    // the body. The band reaches 7 pixels inside on the left (122..128), 6 on the right (176..181)
    // and 4 outside each edge (118, 185, 189, 256); zone 0 means the zone is not checked.
    struct {
        CPoint mouse;
        int table, zone, cursor;
    } const cases[] = {
        {{124, 195}, 1, 5, IDC_SIZENWSE}, {{180, 195}, 1, 6, IDC_SIZENESW}, {{124, 251}, 1, 7, IDC_SIZENESW},
        {{180, 251}, 1, 8, IDC_SIZENWSE}, {{124, 223}, 1, 3, IDC_SIZEWE},   {{152, 195}, 1, 1, IDC_SIZENS},
        {{180, 223}, 1, 2, IDC_SIZEWE},   {{152, 251}, 1, 4, IDC_SIZENS},   {{152, 223}, 1, 9, IDC_SIZEALL},
        {{128, 223}, 1, 3, IDC_SIZEWE},   {{129, 223}, 1, 9, IDC_SIZEALL},  // 7 pixels inside on the left
        {{176, 223}, 1, 2, IDC_SIZEWE},   {{175, 223}, 1, 9, IDC_SIZEALL},  // 6 inside on the right
        {{118, 223}, 1, 3, IDC_SIZEWE},   {{117, 223}, 0, 0, IDC_ARROW},    // 4 outside, then nothing
        {{185, 223}, 1, 2, IDC_SIZEWE},   {{186, 223}, 0, 0, IDC_ARROW},
        {{152, 189}, 1, 1, IDC_SIZENS},   {{152, 256}, 1, 4, IDC_SIZENS},
        {SeatPoint(0, kBottom, 2), 0, 0, IDC_HAND},                         // an occupied seat
        {SeatPoint(0, kBottom, 1), 0, 0, IDC_ARROW},                        // an empty one
        {{559, 312}, 0, 0, IDC_HAND},                                       // the right arrow
    };
    // m_HoverTable is 1 for the only table and 0 for none; the cursor is compared by handle with
    // the stock cursor LoadCursor returns.
    for (const auto& c : cases) {
        m_Driver.MouseMove(c.mouse);
        EXPECT_EQ(m_Screen.m_HoverTable, c.table) << c.mouse.x << "," << c.mouse.y;
        if (c.zone) {
            EXPECT_EQ(m_Screen.m_HoverZone, c.zone) << c.mouse.x << "," << c.mouse.y;
        }
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.cursor)) << c.mouse.x << "," << c.mouse.y;
    }
    // Zoomed out the whole table moves.
    m_Screen.m_ZoomedOut = true;
    // (77, 137) is one pixel inside the table's top-left cell, a corner zone at normal zoom, yet
    // zoomed out it gives zone 9 for the whole table.
    m_Driver.MouseMove(CPoint(36 + 8 * 5 + 1, 96 + 8 * 5 + 1));
    EXPECT_EQ(m_Screen.m_HoverTable, 1);
    EXPECT_EQ(m_Screen.m_HoverZone, 9);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEALL));
}

TEST_F(SeatingDragTest, TheTableHoldingTheCellWinsOverANeighboursBand)
{
    AddTable("Left", 5, 5, 1, 1);  // pixels 122..141
    AddTable("Right", 6, 5, 1, 1); // 142..161, touching
    AddTable("Far", 6, 8, 1, 1);   // rows 253..272
    Open();
    // x 143 lies in Right's cell and inside the 4-pixel band outside Left (141 + 4 = 145), yet
    // Right wins; y 228 is 16 below row 5's last pixel 212 and 25 above the far table's 253,
    // beyond either band.
    struct {
        CPoint mouse;
        int table;
    } const cases[] = {
        {{143, 203}, 2}, // in the right table's cell, within the left one's band
        {{140, 203}, 1},
        {{152, 228}, 0}, // between the rows: no band reaches
        {{152, 249}, 3}, // 4 pixels above the far table
        {{152, 248}, 0},
        {{20, 203}, 0},  // left of the floor plan
    };
    for (const auto& c : cases) {
        m_Driver.MouseMove(c.mouse);
        EXPECT_EQ(m_Screen.m_HoverTable, c.table) << c.mouse.x << "," << c.mouse.y;
    }
    // The shown name follows the hovered table and empties when nothing is under the pointer.
    m_Driver.MouseMove(CPoint(143, 203));
    EXPECT_EQ(m_Screen.m_ShownTableName, CString("Right"));
    m_Driver.MouseMove(CPoint(152, 228));
    EXPECT_EQ(m_Screen.m_ShownTableName, CString());
}

TEST_F(SeatingDragTest, ATableRestsAfterASecondUnderTheMouseUntilTheMouseLeavesIt)
{
    AddTable("Top", 5, 5, 2, 2);
    AddTable("Other", 10, 5, 1, 1);
    Open();
    m_Driver.MouseMove(CellPoint(5, 5));
    // Resting is checked only after the timer tick; leaving for cell (15, 15), far from both
    // tables, clears it.
    m_Driver.FireTimer(frmSeatingPlan::kRestTimer);
    EXPECT_TRUE(Table(0).m_Resting);
    // One of its seats keeps it resting, and makes it rest.
    m_Driver.MouseMove(SeatPoint(0, kBottom, 1));
    EXPECT_TRUE(Table(0).m_Resting);
    m_Driver.MouseMove(CellPoint(15, 15));
    EXPECT_FALSE(Table(0).m_Resting);
    // A seat of Other: after the tick Other rests while Top stays cleared.
    m_Driver.MouseMove(SeatPoint(1, kLeft, 0));
    m_Driver.FireTimer(frmSeatingPlan::kRestTimer);
    EXPECT_TRUE(Table(1).m_Resting);
    EXPECT_FALSE(Table(0).m_Resting);
}

TEST_F(SeatingDragTest, OnlyThePanelsShownRowsCanBeTaken)
{
    AddGuest("Ann");
    AddGuest("Bob");
    Open();
    // Hovering a panel diamond gives the hand cursor and the name as the panel shows it, with a
    // leading space.
    m_Driver.MouseMove(PanelGuestPoint(0));
    EXPECT_TRUE(m_Screen.m_HoverPanelGuest);
    EXPECT_EQ(m_Screen.m_HoverGuestName, CString(" Ann Doe"));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    // Scrolled by two rows, Ann's diamond lies above the panel, under the counts.
    m_Screen.m_ScrollOffset = 40;
    // With the 40-pixel offset Ann's diamond is at 154 - 40 = 114, and Bob's at 174 - 40 = 134.
    m_Driver.MouseMove(CPoint(588, 114));
    EXPECT_FALSE(m_Screen.m_HoverPanelGuest);
    m_Driver.MouseMove(CPoint(588, 134));
    EXPECT_TRUE(m_Screen.m_HoverPanelGuest);
    EXPECT_EQ(m_Screen.m_HoverGuestName, CString(" Bob Doe"));
}

// --- scroll arrows

TEST_F(SeatingDragTest, AHeldArrowScrollsEveryTickUntilTheReleaseAnywhere)
{
    AddTable("Top", 5, 5, 2, 2);
    Open();
    // The eight arrows clockwise from the top with the direction each scrolls. Each tick moves one
    // cell, 20 pixels at normal zoom and 8 zoomed out, so two ticks on the top-right arrow zoomed
    // out change ZoomScrollX by +16 and ZoomScrollY by -16.
    struct {
        CPoint arrow;
        int dx, dy;
    } const arrows[] = {
        {{300, 126}, 0, -1}, {{557, 127}, 1, -1}, {{558, 310}, 1, 0}, {{557, 496}, 1, 1},
        {{300, 497}, 0, 1},  {{42, 496}, -1, 1},  {{41, 310}, -1, 0}, {{42, 127}, -1, -1},
    };
    for (bool zoomedOut : {false, true}) {
        m_Screen.m_ZoomedOut = zoomedOut;
        const int step = zoomedOut ? 8 : 20;
        // The references bind to the scroll pair of the current zoom; scrolls add up across
        // arrows, so each check measures from the values taken just before the ticks.
        int& scrollX = zoomedOut ? m_Screen.m_ZoomScrollX : m_Screen.m_ScrollX;
        int& scrollY = zoomedOut ? m_Screen.m_ZoomScrollY : m_Screen.m_ScrollY;
        for (const auto& a : arrows) {
            Press(a.arrow);
            EXPECT_TRUE(m_Screen.m_ArrowScrolling);
            // Mouse capture is what lets the move and release at (900, 700), off the window, still
            // reach the screen.
            EXPECT_EQ(CWnd::GetCapture(), &m_Screen);
            EXPECT_FALSE(m_Screen.m_Dragging);
            const int x = scrollX, y = scrollY;
            m_Driver.FireTimer(frmSeatingPlan::kArrowTimer);
            m_Driver.MouseMove(CPoint(900, 700)); // off the window: the scrolling goes on
            m_Driver.FireTimer(frmSeatingPlan::kArrowTimer);
            EXPECT_EQ(scrollX - x, 2 * step * a.dx) << a.arrow.x << "," << a.arrow.y;
            EXPECT_EQ(scrollY - y, 2 * step * a.dy) << a.arrow.x << "," << a.arrow.y;
            m_Driver.MouseUp(CPoint(900, 700));
            EXPECT_FALSE(m_Screen.m_ArrowScrolling);
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
            const int stoppedX = scrollX, stoppedY = scrollY;
            // After the release, waiting and a stray tick leave the scroll where it stopped.
            CWndDriver::RunFor(60);
            m_Driver.FireTimer(frmSeatingPlan::kArrowTimer);
            EXPECT_EQ(scrollX, stoppedX);
            EXPECT_EQ(scrollY, stoppedY);
        }
    }
    // That release did nothing else: the table was never highlighted.
    EXPECT_FALSE(Table(0).m_Highlighted);
}

// --- table drags

TEST_F(SeatingDragTest, ATableMovesByWholeCellsFromThePress)
{
    const int id = AddTable("Top", 5, 5, 2, 2);
    const int ann = AddGuest("Ann");
    Seat(id, kTop, 1, ann);
    Open();
    // Cells moved are the pixel distance divided by the cell size, truncated toward zero: -19/20
    // gives 0, -59/20 gives -2, and zoomed out -17/8 gives -2. Cases run in order on one table, so
    // each starts where the last ended.
    struct {
        bool zoomedOut;
        int dx, dy, cellsX, cellsY;
    } const cases[] = {
        {false, 19, 0, 0, 0}, {false, 20, 0, 1, 0},  {false, -19, 0, 0, 0}, {false, -20, 0, -1, 0},
        {false, 0, 39, 0, 1}, {false, 0, -59, 0, -2}, {true, 7, 0, 0, 0},    {true, 8, 0, 1, 0},
        {true, 0, -8, 0, -1}, {true, -17, 17, -2, 2},
    };
    for (const auto& c : cases) {
        m_Screen.m_ZoomedOut = c.zoomedOut;
        const std::vector<int> before = Geometry(Table(0));
        // The middle of the table at either zoom.
        const CPoint from = c.zoomedOut ? CPoint(36 + 8 * before[0] + 8, 96 + 8 * before[1] + 8)
                                        : CellPoint(before[0], before[1], 20, 20);
        // The press lands on the corner shared by the table's four cells, inside the body zone 9.
        Press(from);
        ASSERT_TRUE(m_Screen.m_Dragging);
        EXPECT_EQ(m_Screen.m_DragZone, 9);
        EXPECT_TRUE(Table(0).m_Dragged);
        m_Driver.MouseMove(CPoint(from.x + c.dx, from.y + c.dy));
        // The table's entry keeps its place until the release; the copy moves.
        EXPECT_EQ(Geometry(Table(0)), before);
        // Only m_ActiveTable, the working copy, follows the pointer during the drag.
        const std::vector<int> moved = {before[0] + c.cellsX, before[1] + c.cellsY, 2, 2};
        EXPECT_EQ(Geometry(m_Screen.m_ActiveTable), moved) << c.dx << "," << c.dy;
        m_Driver.MouseUp(CPoint(from.x + c.dx, from.y + c.dy));
        EXPECT_FALSE(Table(0).m_Dragged);
        EXPECT_FALSE(m_Screen.m_Dragging);
        EXPECT_EQ(Geometry(Table(0)), moved);
        // A plain move writes the table row and leaves the seat row as it was.
        EXPECT_EQ(TableRow(id), moved);
        EXPECT_EQ(Occupant(0, kTop, 1), ann);
        EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(ann, id, kTop, 1)});
    }
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(SeatingDragTest, TheTopEdgeDraggedUpGrowsAtTheFrontAndRenumbersTheSides)
{
    const int id = AddTable("Top", 5, 5, 2, 2);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    const int cat = AddGuest("Cat");
    Seat(id, kLeft, 0, ann);
    Seat(id, kRight, 1, bob);
    Seat(id, kTop, 1, cat);
    Open();
    // (132, 196) is 3 pixels below the table's top line at 193, inside the top zone 1.
    const CPoint edge = CellPoint(5, 5, 10, 3);
    Press(edge);
    EXPECT_EQ(m_Screen.m_DragZone, 1);
    m_Driver.MouseMove(CPoint(edge.x, edge.y - 20));
    m_Driver.MouseMove(CPoint(edge.x, edge.y - 40));
    // Two cells up: Y goes from 5 to 3 and height from 2 to 4, so the bottom stays on row 6.
    EXPECT_EQ(Geometry(m_Screen.m_ActiveTable), (std::vector<int>{5, 3, 2, 4}));
    m_Driver.MouseUp(CPoint(edge.x, edge.y - 40));
    EXPECT_EQ(Geometry(Table(0)), (std::vector<int>{5, 3, 2, 4}));
    EXPECT_EQ(TableRow(id), (std::vector<int>{5, 3, 2, 4}));
    // Two empty seats at the front of both sides; the top side keeps its guest.
    EXPECT_EQ(Occupant(0, kLeft, 0), 0);
    EXPECT_EQ(Occupant(0, kLeft, 1), 0);
    EXPECT_EQ(Occupant(0, kLeft, 2), ann);
    // Bob goes from right seat 1 to 3, the same +2 shift as Ann on the left.
    EXPECT_EQ(Occupant(0, kRight, 3), bob);
    EXPECT_EQ(Occupant(0, kTop, 1), cat);
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, id, kLeft, 2), Row(bob, id, kRight, 3),
                                                    Row(cat, id, kTop, 1)}));
    // No question, since no guest lost a seat.
    EXPECT_TRUE(m_Questions.empty());
}

TEST_F(SeatingDragTest, ASideShrunkOverAGuestAndGrownBackAsksNothing)
{
    const int id = AddTable("Top", 5, 5, 3, 1);
    const int ann = AddGuest("Ann");
    Seat(id, kTop, 2, ann);
    Open();
    // (178, 203) lies in the 6-pixel right band 176..181 of the table spanning columns 5 to 7.
    const CPoint edge = CellPoint(7, 5, 16, 10); // the right edge
    Press(edge);
    EXPECT_EQ(m_Screen.m_DragZone, 2);
    m_Driver.MouseMove(CPoint(edge.x - 20, edge.y));
    // The copy narrows while the plan's entry keeps width 3 until the release.
    EXPECT_EQ(m_Screen.m_ActiveTable.m_Width, 2);
    EXPECT_EQ(Table(0).m_Width, 3);
    m_Driver.MouseMove(edge);
    EXPECT_EQ(m_Screen.m_ActiveTable.m_Width, 3);
    // The copy still holds the guest of the seat it shrank away, so growing back restores her
    // without a question.
    EXPECT_TRUE(m_Screen.m_ActiveTable.m_TopSeats[2].m_Occupied);
    m_Driver.MouseUp(edge);
    EXPECT_EQ(Occupant(0, kTop, 2), ann);
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(ann, id, kTop, 2)});
    EXPECT_TRUE(m_Questions.empty());
}

TEST_F(SeatingDragTest, AClickOnATableRewritesItsRowAndHighlightsItAndEmptyFloorClearsTheHighlight)
{
    const int id = AddTable("Top", 5, 5, 2, 2);
    const int ann = AddGuest("Ann");
    Seat(id, kRight, 1, ann);
    Open();
    // Reads the disabled flag of the toolbar button with that key.
    auto disabled = [this](const char* key) { return m_Screen.m_ToolButtons.FindButton(key)->m_Disabled; };
    EXPECT_TRUE(disabled("RenameTable"));
    // Rows changed behind the screen's back: the click writes what it shows.
    FixtureSql(g_MainConnection, "UPDATE SeatingPlanTables SET X=40");
    FixtureSql(g_MainConnection, "UPDATE SeatingPlanSeats SET SeatNumber=7");
    m_Driver.MouseMove(CellPoint(5, 5));
    m_Driver.Click(CellPoint(5, 5));
    // The row gets X 5 back from memory, and Ann's row seat 1 instead of 7.
    EXPECT_EQ(TableRow(id), (std::vector<int>{5, 5, 2, 2}));
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(ann, id, kRight, 1)});
    EXPECT_TRUE(Table(0).m_Highlighted);
    EXPECT_FALSE(disabled("RenameTable"));
    EXPECT_FALSE(disabled("DeleteTable"));

    // Cell (15, 15) is empty floor, away from the table and its band.
    m_Driver.MouseMove(CellPoint(15, 15));
    m_Driver.Click(CellPoint(15, 15));
    EXPECT_FALSE(Table(0).m_Highlighted);
    EXPECT_TRUE(disabled("RenameTable"));
    EXPECT_TRUE(disabled("DeleteTable"));
}

TEST_F(SeatingDragTest, ASideShrunkOverAGuestAsksAndNoLeavesEverythingWhileYesUnseats)
{
    const int id = AddTable("Top", 5, 5, 3, 1);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    Seat(id, kTop, 2, ann);
    Seat(id, kBottom, 0, bob);
    Open();
    const CPoint edge = CellPoint(7, 5, 16, 10); // the right edge
    const CPoint shrunk(edge.x - 20, edge.y);

    // No leaves memory and both tables of rows untouched and ends the drag.
    Answer(false);
    Drag(edge, shrunk);
    ASSERT_EQ(m_Questions.size(), 1u);
    EXPECT_EQ(m_Questions[0], CString(kQuestion));
    EXPECT_EQ(Geometry(Table(0)), (std::vector<int>{5, 5, 3, 1}));
    EXPECT_EQ(TableRow(id), (std::vector<int>{5, 5, 3, 1}));
    EXPECT_EQ(Occupant(0, kTop, 2), ann);
    EXPECT_TRUE(Seated(ann));
    EXPECT_FALSE(Table(0).m_Dragged);
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, id, kTop, 2), Row(bob, id, kBottom, 0)}));

    // Yes: width 2 drops top seat 2, so Ann's row is deleted; Bob's bottom seat 0 still fits the
    // narrower side.
    Answer(true);
    Drag(edge, shrunk);
    ASSERT_EQ(m_Questions.size(), 2u);
    EXPECT_EQ(Geometry(Table(0)), (std::vector<int>{5, 5, 2, 1}));
    EXPECT_EQ(TableRow(id), (std::vector<int>{5, 5, 2, 1}));
    EXPECT_FALSE(Seated(ann));
    EXPECT_TRUE(Seated(bob));
    EXPECT_EQ(Occupant(0, kBottom, 0), bob);
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(bob, id, kBottom, 0)});
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(SeatingDragTest, AnOverlapIsRefusedWithTheNoticeWhileTouchingIsAccepted)
{
    const int first = AddTable("First", 5, 5, 2, 2);
    AddTable("Second", 10, 5, 2, 2);
    Open();
    // (142, 213) is the table's middle; +60 pixels is three cells, so First spans 8..9.
    const CPoint middle = CellPoint(5, 5, 20, 20);
    Drag(middle, CPoint(middle.x + 60, middle.y)); // now 8..9, touching 10
    EXPECT_TRUE(m_Notices.empty());
    EXPECT_EQ(TableRow(first), (std::vector<int>{8, 5, 2, 2}));

    const CPoint moved = CellPoint(8, 5, 20, 20);
    // One more cell puts First at 9..10, over Second's column 10; the notice comes and both entry
    // and row stay at X 8.
    Drag(moved, CPoint(moved.x + 20, moved.y));
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], CString(kOverlap));
    EXPECT_EQ(Geometry(Table(0)), (std::vector<int>{8, 5, 2, 2}));
    EXPECT_EQ(TableRow(first), (std::vector<int>{8, 5, 2, 2}));
    EXPECT_FALSE(Table(0).m_Dragged);
    EXPECT_TRUE(m_Questions.empty());
}

TEST_F(SeatingDragTest, ATableCoveringAnotherTablesSeatedGuestAsksAndUnseatsThatGuest)
{
    const int first = AddTable("First", 5, 5, 2, 2);
    const int second = AddTable("Second", 10, 5, 2, 2);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    Seat(first, kTop, 0, ann);
    Seat(second, kLeft, 0, bob); // cell (9, 5)
    Open();
    Answer(true);
    const CPoint middle = CellPoint(5, 5, 20, 20);
    Drag(middle, CPoint(middle.x + 60, middle.y)); // 8..9 covers (9, 5)
    ASSERT_EQ(m_Questions.size(), 1u);
    EXPECT_EQ(TableRow(first), (std::vector<int>{8, 5, 2, 2}));
    EXPECT_FALSE(Seated(bob));
    // Bob's seat is emptied in memory too, while Ann's top seat moved with her table.
    EXPECT_EQ(Occupant(1, kLeft, 0), 0);
    EXPECT_TRUE(Seated(ann));
    EXPECT_EQ(Occupant(0, kTop, 0), ann);
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(ann, first, kTop, 0)});
}

TEST_F(SeatingDragTest, ANewTablePlacedOverASeatedGuestsCellAsksAndYesUnseatsOnlyThatGuest)
{
    const int first = AddTable("First", 5, 5, 1, 1);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    Seat(first, kRight, 0, ann); // cell (6, 5)
    Seat(first, kTop, 0, bob);   // cell (5, 4)
    Open();
    // A click on the table leaves its copy, guests and all, as the working table.
    Press(CellPoint(5, 5));
    m_Driver.MouseUp(CellPoint(5, 5));
    // Each call arms the answer, sets the screen waiting to place a 1 by 1 table named New and
    // clicks cell (6, 5).
    auto place = [&](bool yes) {
        Answer(yes);
        m_Screen.m_PlacingTable = true;
        m_Screen.m_NewTableName = "New";
        m_Screen.m_NewTableWidth = 1;
        m_Screen.m_NewTableHeight = 1;
        Press(CellPoint(6, 5)); // touches First, covers Ann's cell
        m_Driver.MouseUp(CellPoint(6, 5));
    };

    // No: the question came, no table was added and Ann stays seated.
    place(false);
    ASSERT_EQ(m_Questions.size(), 1u);
    EXPECT_EQ(m_Questions[0], CString(kQuestion));
    EXPECT_FALSE(m_Screen.m_PlacingTable) << "a No ends the waiting too";
    EXPECT_EQ(m_Screen.m_Plan.m_TableCount, 1);
    EXPECT_TRUE(Seated(ann));
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, first, kRight, 0), Row(bob, first, kTop, 0)}));

    // Yes adds the table at (6, 5); Ann's cell is covered, while Bob's cell (5, 4) is not, so only
    // Ann is unseated.
    place(true);
    ASSERT_EQ(m_Questions.size(), 2u);
    ASSERT_EQ(m_Screen.m_Plan.m_TableCount, 2);
    EXPECT_EQ(Geometry(Table(1)), (std::vector<int>{6, 5, 1, 1}));
    EXPECT_FALSE(Seated(ann));
    EXPECT_EQ(Occupant(0, kRight, 0), 0);
    EXPECT_TRUE(Seated(bob));
    EXPECT_EQ(Occupant(0, kTop, 0), bob);
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(bob, first, kTop, 0)});
    EXPECT_EQ(TableRow(Table(1).m_ID), (std::vector<int>{6, 5, 1, 1}));
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(SeatingDragTest, TwoGuestsOnOneSeatCellBothGoBackToThePanel)
{
    const int first = AddTable("First", 5, 5, 2, 2);
    const int second = AddTable("Second", 10, 5, 2, 2);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    const int cat = AddGuest("Cat");
    Seat(first, kRight, 0, ann);  // cell (7, 5), to be (9, 5)
    Seat(second, kLeft, 0, bob);  // cell (9, 5)
    Seat(second, kLeft, 1, cat);  // cell (9, 6), not shared
    Open();
    Answer(true);
    const CPoint middle = CellPoint(5, 5, 20, 20);
    // +40 pixels is two cells: First spans 7..8 and its right seat 0 moves to (9, 5), Bob's cell.
    Drag(middle, CPoint(middle.x + 40, middle.y)); // 7..8
    ASSERT_EQ(m_Questions.size(), 1u);
    EXPECT_EQ(TableRow(first), (std::vector<int>{7, 5, 2, 2}));
    // Both guests sharing (9, 5) are unseated after one question; Cat at (9, 6) shares her cell
    // with no guest, First's right seat 1 there being empty.
    EXPECT_FALSE(Seated(ann));
    EXPECT_FALSE(Seated(bob));
    EXPECT_TRUE(Seated(cat));
    EXPECT_EQ(Occupant(0, kRight, 0), 0);
    EXPECT_EQ(Occupant(1, kLeft, 0), 0);
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(cat, second, kLeft, 1)});
}

TEST_F(SeatingDragTest, ATableOneCellWideStaysOneAndGrowsWithoutLimit)
{
    const int id = AddTable("Narrow", 5, 5, 1, 2);
    Open();
    // The left edge moved +60 would pass the right edge by three cells, yet width stays 1 and X
    // stays 5; the right edge +200 is ten cells, giving width 11. Cases run in order on one table.
    struct {
        CPoint press;
        int zone, dx;
        std::vector<int> geometry;
    } const cases[] = {
        {CellPoint(5, 5, 3, 10), 3, 60, {5, 5, 1, 2}},      // the left edge pushed past the right
        {CellPoint(5, 5, 16, 10), 2, -60, {5, 5, 1, 2}},    // the right edge pushed past the left
        {CellPoint(5, 5, 16, 10), 2, 200, {5, 5, 11, 2}},
    };
    for (const auto& c : cases) {
        Press(c.press);
        EXPECT_EQ(m_Screen.m_DragZone, c.zone);
        m_Driver.MouseMove(CPoint(c.press.x + c.dx / 2, c.press.y));
        m_Driver.MouseMove(CPoint(c.press.x + c.dx, c.press.y));
        m_Driver.MouseUp(CPoint(c.press.x + c.dx, c.press.y));
        EXPECT_EQ(Geometry(Table(0)), c.geometry) << c.dx;
        EXPECT_EQ(TableRow(id), c.geometry) << c.dx;
    }
    // One top and one bottom seat per column: 11 each after the widening.
    EXPECT_EQ(Table(0).m_TopSeats.GetSize(), 11);
    EXPECT_EQ(Table(0).m_BottomSeats.GetSize(), 11);
}

TEST_F(SeatingDragTest, APressInTheBandBesideASeatedGuestResizesTheTable)
{
    const int id = AddTable("Top", 5, 5, 2, 2);
    const int ann = AddGuest("Ann");
    Seat(id, kTop, 0, ann); // its square reaches down to y 193
    Open();
    // (132, 191) counts as row 4 from y 96, the top seat's cell holding Ann, yet 2 pixels above
    // the line at 193 it is in the top band, so the press resizes and the seat is not hidden.
    const CPoint band = CellPoint(5, 5, 10, -2);
    Press(band);
    EXPECT_EQ(m_Screen.m_DragKind, frmSeatingPlan::kDragTable);
    EXPECT_EQ(m_Screen.m_DragZone, 1);
    EXPECT_FALSE(Table(0).m_TopSeats[0].m_HiddenForDrag);
    m_Driver.MouseMove(CPoint(band.x, band.y - 20));
    m_Driver.MouseUp(CPoint(band.x, band.y - 20));
    // One cell up: Y 4, height 3; Ann keeps top seat 0.
    EXPECT_EQ(TableRow(id), (std::vector<int>{5, 4, 2, 3}));
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(ann, id, kTop, 0)});
}

// --- guest drags

TEST_F(SeatingDragTest, ASeatedGuestSwapsMovesGoesBackToThePanelOrReturns)
{
    const int id = AddTable("Top", 5, 5, 2, 2);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    Seat(id, kTop, 0, ann);
    Seat(id, kBottom, 1, bob);
    Open();

    // Onto another seated guest: the two change places.
    Press(SeatPoint(0, kTop, 0));
    // Pressing an occupied seat starts a guest drag and hides that seat's occupant while it moves.
    EXPECT_EQ(m_Screen.m_DragKind, frmSeatingPlan::kDragSeatedGuest);
    EXPECT_TRUE(Table(0).m_TopSeats[0].m_HiddenForDrag);
    m_Driver.MouseMove(CPoint(300, 300));
    // Over the target seat, that seat is marked as the drop target.
    m_Driver.MouseMove(SeatPoint(0, kBottom, 1));
    EXPECT_TRUE(Table(0).m_BottomSeats[1].m_DropTarget);
    m_Driver.MouseUp(SeatPoint(0, kBottom, 1));
    EXPECT_EQ(Occupant(0, kTop, 0), bob);
    EXPECT_EQ(Occupant(0, kBottom, 1), ann);
    EXPECT_FALSE(Table(0).m_BottomSeats[1].m_HiddenForDrag);
    EXPECT_FALSE(Table(0).m_TopSeats[0].m_HiddenForDrag);
    // The swap also highlights the table.
    EXPECT_TRUE(Table(0).m_Highlighted);
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, id, kBottom, 1), Row(bob, id, kTop, 0)}));

    // Onto an empty seat: a move.
    Drag(SeatPoint(0, kBottom, 1), SeatPoint(0, kLeft, 0));
    EXPECT_EQ(Occupant(0, kLeft, 0), ann);
    EXPECT_EQ(Occupant(0, kBottom, 1), 0);
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, id, kLeft, 0), Row(bob, id, kTop, 0)}));

    // Anywhere else, released even outside the window: back to the seat, nothing written.
    Press(SeatPoint(0, kTop, 0));
    // Moves and the release leave the window, ending on no seat and not on the panel.
    m_Driver.MouseMove(CPoint(400, 400));
    m_Driver.MouseMove(CPoint(900, 700));
    m_Driver.MouseUp(CPoint(900, 700));
    EXPECT_FALSE(m_Screen.m_Dragging);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(Occupant(0, kTop, 0), bob);
    EXPECT_FALSE(Table(0).m_TopSeats[0].m_HiddenForDrag);
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, id, kLeft, 0), Row(bob, id, kTop, 0)}));

    // Onto the guest panel: back to the panel.
    Drag(SeatPoint(0, kLeft, 0), CPoint(650, 300));
    // (650, 300) is in the guest panel; the release deletes Ann's row and empties her seat.
    EXPECT_EQ(Occupant(0, kLeft, 0), 0);
    EXPECT_FALSE(Seated(ann));
    EXPECT_TRUE(Seated(bob));
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(bob, id, kTop, 0)});
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(SeatingDragTest, APanelGuestTakesOnlyAFreeSeatWhoseCellNoOtherGuestUses)
{
    const int first = AddTable("First", 5, 5, 2, 2);
    const int second = AddTable("Second", 8, 5, 1, 1); // its left seat stands in the first table's right seat cell
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    const int cat = AddGuest("Cat");
    const int dan = AddGuest("Dan");
    Seat(first, kTop, 0, ann);
    Seat(second, kLeft, 0, dan);
    // A row for a seat the plan no longer has: Cat shows in the panel.
    Seat(999, kTop, 0, cat);
    Open();
    // The stage goes from 8 to 9 across these drops, as checked after the loop.
    m_Screen.m_HelpStage = 8;
    // The panel lists Ann, Bob, Cat and Dan in that order.
    struct {
        // panelIndex is the guest's place in m_Families[0].m_Guests; seated is the expected
        // result. Cases run in order, so Bob's three failed drops come before the one that seats
        // him.
        int guest, panelIndex;
        CPoint drop;
        bool seated;
    } const cases[] = {
        {bob, 1, SeatPoint(0, kTop, 0), false},   // taken
        {bob, 1, SeatPoint(0, kRight, 0), false}, // the cell Dan uses
        {bob, 1, CPoint(400, 400), false},        // no seat
        {bob, 1, SeatPoint(0, kLeft, 1), true},
        {cat, 2, SeatPoint(0, kBottom, 0), true}, // its old row goes
    };
    for (const auto& c : cases) {
        Press(PanelGuestPoint(c.panelIndex));
        ASSERT_EQ(m_Screen.m_DragKind, frmSeatingPlan::kDragPanelGuest);
        EXPECT_EQ(m_Screen.m_DragGuestID, c.guest);
        m_Driver.MouseMove(CPoint(300, 300));
        m_Driver.MouseMove(c.drop);
        m_Driver.MouseUp(c.drop);
        EXPECT_EQ(Seated(c.guest), c.seated) << c.drop.x << "," << c.drop.y;
        // The panel guest's drag flag clears after every release, seated or not.
        EXPECT_FALSE(m_Screen.m_Plan.m_Families[0].m_Guests[c.panelIndex].m_BeingDragged);
    }
    EXPECT_EQ(m_Screen.m_HelpStage, 9);
    EXPECT_EQ(Occupant(0, kTop, 0), ann);
    EXPECT_EQ(Occupant(0, kRight, 0), 0);
    EXPECT_EQ(Occupant(0, kLeft, 1), bob);
    EXPECT_EQ(Occupant(0, kBottom, 0), cat);
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, first, kTop, 0), Row(bob, first, kLeft, 1),
                                                    Row(cat, first, kBottom, 0), Row(dan, second, kLeft, 0)}));
    // Seated from the panel, the name is stored as the panel shows it.
    CDbRecordset rs;
    // The name the screen wrote, leading space included, unlike the fixed text Seat stores.
    rs.Open(g_MainConnection, "SELECT GuestName FROM SeatingPlanSeats WHERE GuestID=?", {bob});
    EXPECT_EQ(ReadFieldString(rs, "GuestName"), CString(" Bob Doe"));
}

// --- a release whose write fails

TEST_F(SeatingDragTest, AFailedConfirmedReleaseLeavesTableAndGuestsWhereTheyWere)
{
    const int id = AddTable("Top", 5, 5, 3, 1);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    Seat(id, kTop, 0, ann);
    Seat(id, kTop, 2, bob);
    Open();
    // The seat numbers come last: the guest's delete and the table's row ran before.
    ASSERT_TRUE(FixtureSql(g_MainConnection, "CREATE TRIGGER KeepSeats BEFORE UPDATE ON SeatingPlanSeats "
                                             "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    Answer(true);
    const CPoint edge = CellPoint(5, 5, 3, 10); // the left edge
    // The left edge +20 drops column 5: Ann's top seat 0 goes and Bob must move from seat 2 to 1,
    // an UPDATE the trigger aborts after the question is answered yes.
    Drag(edge, CPoint(edge.x + 20, edge.y));
    ASSERT_EQ(m_Questions.size(), 1u);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], CString(kNotSaved));
    // Memory, the table row and Ann's seat row all read back as before the drag, so the earlier
    // writes of this release did not stay.
    EXPECT_EQ(Geometry(Table(0)), (std::vector<int>{5, 5, 3, 1}));
    EXPECT_FALSE(Table(0).m_Dragged);
    EXPECT_EQ(Occupant(0, kTop, 0), ann);
    EXPECT_EQ(Occupant(0, kTop, 2), bob);
    EXPECT_TRUE(Seated(ann));
    EXPECT_EQ(TableRow(id), (std::vector<int>{5, 5, 3, 1}));
    EXPECT_EQ(SeatRows(), (std::vector<std::string>{Row(ann, id, kTop, 0), Row(bob, id, kTop, 2)}));
}

TEST_F(SeatingDragTest, AFailedGuestMoveLeavesTheGuestWhereItWasWithOneNotice)
{
    const int id = AddTable("Top", 5, 5, 2, 2);
    const int ann = AddGuest("Ann");
    const int bob = AddGuest("Bob");
    const int cat = AddGuest("Cat");
    Seat(id, kTop, 0, ann);
    Seat(id, kBottom, 0, bob);
    Open();
    const std::vector<std::string> rows = SeatRows();
    struct {
        const char* statement;
        CPoint from, to;
    } const cases[] = {
        {"INSERT", PanelGuestPoint(2), SeatPoint(0, kLeft, 0)},     // Cat from the panel
        {"UPDATE", SeatPoint(0, kTop, 0), SeatPoint(0, kBottom, 0)}, // a swap
        {"UPDATE", SeatPoint(0, kTop, 0), SeatPoint(0, kRight, 1)},  // a move
        {"DELETE", SeatPoint(0, kTop, 0), CPoint(650, 300)},         // back to the panel
    };
    for (const auto& c : cases) {
        // Each case creates a trigger aborting the one statement kind its action writes, then
        // drops it at the end so the next CREATE with the same name can run.
        ASSERT_TRUE(FixtureSql(g_MainConnection, CString("CREATE TRIGGER Keep BEFORE ") + c.statement +
                                                     " ON SeatingPlanSeats BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        m_Notices.clear();
        Drag(c.from, c.to);
        ASSERT_EQ(m_Notices.size(), 1u) << c.statement;
        EXPECT_EQ(m_Notices[0], CString(kNotSaved));
        // Every case leaves memory and rows as loaded: one notice, no guest moved, Cat still
        // unseated and not marked as dragged.
        EXPECT_EQ(Occupant(0, kTop, 0), ann) << c.statement;
        EXPECT_EQ(Occupant(0, kBottom, 0), bob) << c.statement;
        EXPECT_EQ(Occupant(0, kLeft, 0), 0) << c.statement;
        EXPECT_EQ(Occupant(0, kRight, 1), 0) << c.statement;
        EXPECT_FALSE(Table(0).m_TopSeats[0].m_HiddenForDrag);
        EXPECT_TRUE(Seated(ann));
        EXPECT_FALSE(Seated(cat));
        EXPECT_FALSE(m_Screen.m_Plan.m_Families[0].m_Guests[2].m_BeingDragged);
        EXPECT_EQ(SeatRows(), rows) << c.statement;
        ASSERT_TRUE(FixtureSql(g_MainConnection, "DROP TRIGGER Keep"));
    }
}

TEST_F(SeatingDragTest, ZoomedOutTablesOnlyMoveAndNoGuestDragStarts)
{
    const int id = AddTable("Top", 5, 5, 2, 2);
    const int ann = AddGuest("Ann");
    Seat(id, kTop, 0, ann);
    Open();
    m_Driver.MouseMove(SeatPoint(0, kTop, 0)); // the seat under the mouse at normal zoom
    // Press moves away and back while zoomed out, so the hover over Ann's seat from the
    // normal-zoom move is replaced before the press.
    m_Screen.m_ZoomedOut = true;
    // The seat's zoomed-out square: cell (5, 4).
    Press(CPoint(36 + 8 * 5 + 3, 96 + 8 * 4 + 3));
    // (79, 131) is inside the seat's zoomed-out square; no drag starts.
    EXPECT_FALSE(m_Screen.m_Dragging);
    m_Driver.MouseUp(CPoint(36 + 8 * 5 + 3, 96 + 8 * 4 + 3));
    // The edge of the table moves it.
    Press(CPoint(36 + 8 * 5, 96 + 8 * 5));
    // (76, 136) is the table's top-left corner pixel, a corner zone at normal zoom, yet zoomed out
    // the press gives the body zone 9.
    EXPECT_EQ(m_Screen.m_DragZone, 9);
    m_Driver.MouseMove(CPoint(36 + 8 * 5 + 16, 96 + 8 * 5));
    m_Driver.MouseUp(CPoint(36 + 8 * 5 + 16, 96 + 8 * 5));
    // 16 pixels are two zoomed-out cells, so X goes from 5 to 7 and Ann's seat row is untouched.
    EXPECT_EQ(TableRow(id), (std::vector<int>{7, 5, 2, 2}));
    EXPECT_EQ(SeatRows(), std::vector<std::string>{Row(ann, id, kTop, 0)});
}
