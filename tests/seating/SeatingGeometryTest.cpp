// The floor grid's geometry: cells to pixels and back at both zooms, the
// seat cells, the tile parity and the clockwise walk.

#include "seating/CNameTag.h"
#include "seating/CSeatingGeometry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace SeatingGeometry;

TEST(SeatingGeometry, CellsAndPixelsAtBothZooms)
{
    struct {
        bool zoomedOut;
        int scrollX, scrollY, cellX, cellY, x, y;
    } const cases[] = {
        {false, 0, 0, 0, 0, 22, 93},     {false, 0, 0, 2, 3, 62, 153},  {false, 40, -20, 1, 1, 2, 133},
        {false, 0, 0, -1, -2, 2, 53},    {true, -150, -115, 0, 0, 186, 211}, {true, 0, 0, 3, -1, 60, 88},
    };
    for (const auto& c : cases) {
        CView view{c.zoomedOut, c.scrollX, c.scrollY};
        CPoint pixel = CellToPixel(view, c.cellX, c.cellY);
        EXPECT_EQ(pixel.x, c.x);
        EXPECT_EQ(pixel.y, c.y);
        int size = view.CellSize();
        for (CPoint inside : {pixel, CPoint(pixel.x + size - 1, pixel.y + size - 1)}) {
            CPoint cell = PixelToCell(view, inside.x, inside.y);
            EXPECT_EQ(cell.x, c.cellX) << inside.x;
            EXPECT_EQ(cell.y, c.cellY) << inside.y;
        }
    }
}

TEST(SeatingGeometry, SeatCellsParityAndTheClockwiseWalk)
{
    CSeatingTable table;
    table.m_X = -1;
    table.m_Y = 2;
    table.m_Width = 2;
    table.m_Height = 1;
    EXPECT_EQ(SeatCell(table, CSeatingTable::Top, 1), CPoint(0, 1));
    EXPECT_EQ(SeatCell(table, CSeatingTable::Right, 0), CPoint(1, 2));
    EXPECT_EQ(SeatCell(table, CSeatingTable::Bottom, 0), CPoint(-1, 3));
    EXPECT_EQ(SeatCell(table, CSeatingTable::Left, 0), CPoint(-2, 2));
    EXPECT_TRUE(IsCellInTable(table, 0, 2));
    EXPECT_FALSE(IsCellInTable(table, 1, 2));
    EXPECT_TRUE(IsOddCell(-3, 0)) << "a negative odd sum is odd";
    EXPECT_FALSE(IsOddCell(-3, 1));

    std::vector<std::pair<int, int>> order;
    ForEachSeatClockwise(table, [&](int side, int seat) { order.emplace_back(side, seat); });
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 0}, {3, 1}, {3, 0}, {4, 0}}));
}

// A name tag stays on the floor: one that would cross the floor's edge turns
// to the seat's other side, and one too long for either side keeps its own.
TEST(SeatingGeometry, NameTagsTurnAwayFromTheFloorsEdge)
{
    const CRect floor = FloorRect();
    using T = CSeatingTable;
    struct {
        int seatSide, x, y, width, shownSide;
    } const cases[] = {
        {T::Top, 100, 300, 60, T::Top},       {T::Top, 100, 123, 60, T::Bottom},
        {T::Bottom, 100, 300, 60, T::Bottom}, {T::Bottom, 100, 480, 60, T::Top},
        {T::Left, 300, 200, 60, T::Left},     {T::Left, 40, 200, 60, T::Right},
        {T::Right, 300, 200, 60, T::Right},   {T::Right, 540, 200, 60, T::Left},
        {T::Top, 100, 123, 400, T::Top},      {T::Right, 540, 200, 600, T::Right},
    };
    for (const auto& c : cases) {
        const CNameTag tag = CNameTag::Place(c.seatSide, c.x, c.y, c.width, 12, floor);
        EXPECT_EQ(tag.m_Side, c.shownSide) << c.seatSide << " at " << c.x << "," << c.y;
        const CNameTag drawn = CNameTag::OnSide(c.shownSide, c.x, c.y, c.width, 12);
        EXPECT_TRUE(tag.m_Box == drawn.m_Box && tag.m_Text == drawn.m_Text && tag.m_Pointer == drawn.m_Pointer);
        if (c.width < 300) {
            EXPECT_TRUE(tag.FitsOn(floor)) << c.seatSide << " at " << c.x << "," << c.y;
        }
    }
    // The tag above a top seat, as the floor draws it away from the edge.
    const CNameTag above = CNameTag::Place(T::Top, 100, 300, 60, 12, floor);
    EXPECT_EQ(above.m_Box, CRect(98, 223, 114, 290));
    EXPECT_EQ(above.m_Pointer, CPoint(98, 289));
    EXPECT_EQ(above.m_PointerSource, CPoint(9, 0));
}
