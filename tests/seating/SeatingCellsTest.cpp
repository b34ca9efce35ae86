// The cell tests of the floor plan over a plan in memory: seat cells,
// tables and occupied seats at a cell, the tile under a table being
// placed, the seated counts, and the centred view at both zooms.

#include "seating/CSeatingGeometry.h"
#include "seating/CSeatingPlanRecords.h"

#include <gtest/gtest.h>

namespace {

CSeatingTable Table(int x, int y, int width, int height)
{
    CSeatingTable table;
    table.m_X = x;
    table.m_Y = y;
    table.m_Width = width;
    table.m_Height = height;
    for (int i = 0; i < width; ++i) {
        table.AddTopSeat();
        table.AddBottomSeat();
    }
    for (int i = 0; i < height; ++i) {
        table.AddLeftSeat();
        table.AddRightSeat();
    }
    return table;
}

} // namespace

TEST(SeatingCells, CountsAndThePlacingTile)
{
    CSeatingPlanRecords plan;
    plan.m_Tables.Add(Table(0, 0, 2, 2));
    plan.m_Tables.Add(Table(-5, -5, 1, 1));
    plan.m_Tables.Add(Table(0, 0, 1, 1)); // being dragged: not counted as a table
    plan.m_Tables[2].m_Dragged = true;
    plan.m_TableCount = 3;
    plan.m_Tables[0].m_TopSeats[1].m_Occupied = true; // cell (1, -1)
    // An occupied seat cell that also lies inside the first table.
    plan.m_Tables[1].m_Y = 0;
    plan.m_Tables[1].m_X = -1;
    plan.m_Tables[1].m_RightSeats[0].m_Occupied = true; // cell (0, 0)

    struct {
        int x, y, tables, seated, state;
        bool seatCell;
    } const cases[] = {
        {1, -1, 0, 1, 3, true},  // an occupied seat
        {0, 0, 1, 1, 3, true},   // occupied seat inside a table
        {1, 1, 1, 0, 4, false},  // inside, even
        {1, 0, 1, 0, 5, true},   // inside, odd (also the dragged table's seat cell)
        {0, -1, 0, 0, 2, true},  // an empty seat
        {7, 7, 0, 0, 1, false},  // free
        {-1, 0, 1, 0, 5, true},  // the small table, odd sum -1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plan.CountTablesAtCell(c.x, c.y), c.tables) << c.x << "," << c.y;
        EXPECT_EQ(plan.CountSeatedGuestsAtCell(c.x, c.y), c.seated) << c.x << "," << c.y;
        EXPECT_EQ(plan.IsSeatCell(c.x, c.y), c.seatCell) << c.x << "," << c.y;
        EXPECT_EQ(plan.PlacingCellState(c.x, c.y), c.state) << c.x << "," << c.y;
    }
    EXPECT_EQ(plan.SelectedTableIndex(), CSeatingPlanRecords::kNoTable);
    plan.m_Tables[1].m_Highlighted = true;
    EXPECT_EQ(plan.SelectedTableIndex(), 1);
}

TEST(SeatingCells, SeatedCountsAndThePanelHeight)
{
    CSeatingPlanRecords plan;
    for (int members : {2, 1}) {
        CSeatingFamily family;
        for (int g = 0; g < members; ++g)
            family.m_Guests.Add(CSeatingGuest());
        family.m_GuestCount = members;
        plan.m_Families.Add(family);
    }
    plan.m_FamilyCount = 2;
    plan.m_Families[0].m_Guests[1].m_Seated = true;
    EXPECT_EQ(plan.CountSeatedGuests(), 1);
    EXPECT_EQ(plan.CountUnseatedGuests(), 2);
    EXPECT_EQ(plan.GuestPanelHeight(), 21 * 2 + 20 * 3);
}

TEST(SeatingCells, TheViewCentresOnTheTablesAtBothZooms)
{
    using namespace SeatingGeometry;
    CArray<CSeatingTable> tables;
    CView normal{false, 7, 8};
    CView zoomed{true, -150, -115};
    CentreView(tables, 0, normal, zoomed);
    EXPECT_EQ(normal.m_ScrollX, 7) << "no tables: the view stays";
    EXPECT_EQ(zoomed.m_ScrollY, -115);

    tables.Add(Table(0, 0, 2, 1));
    tables.Add(Table(6, 4, 1, 3));
    // Box: left -1, top -1, right 8, bottom 8; centre (3, 3).
    CentreView(tables, 2, normal, zoomed);
    EXPECT_EQ(normal.m_ScrollX, 3 * 20 - 260);
    EXPECT_EQ(normal.m_ScrollY, 3 * 20 - 200);
    EXPECT_EQ(zoomed.m_ScrollX, (3 - 33) * 8 + 2);
    EXPECT_EQ(zoomed.m_ScrollY, (3 - 27) * 8 - 3);

    tables.RemoveAll();
    tables.Add(Table(-4, -4, 1, 1)); // box -5..-2: centre -5 + 3 / 2 = -4
    CentreView(tables, 1, normal, zoomed);
    EXPECT_EQ(normal.m_ScrollX, -4 * 20 - 260);
}
