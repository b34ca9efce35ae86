/*
 * Converts between floor-grid cells and screen pixels at both zooms, and locates seats around a
 * table. Both conversions use the same origin for the zoom and the same scroll, so PixelToCell
 * maps every pixel of a cell back to the cell CellToPixel started from.
 */
#include "seating/CSeatingGeometry.h"

#include <algorithm>

namespace SeatingGeometry {

namespace {

// The pixel of cell 0 before the scroll.
CPoint Origin(const CView& view) { return view.m_ZoomedOut ? CPoint(36, 96) : CPoint(22, 93); }

// Rounds towards minus infinity, so pixels left of or above cell 0 give -1, not 0. Example:
// FloorDiv(-1, 20) is -((1 + 19) / 20) = -1.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

} // namespace

CPoint CellToPixel(const CView& view, int cellX, int cellY)
{
    CPoint origin = Origin(view);
    int size = view.CellSize();
    // Example: at normal zoom with no scroll, cell (2, 3) starts at (22 + 40, 93 + 60) = (62,
    // 153).
    return CPoint(origin.x + size * cellX - view.m_ScrollX, origin.y + size * cellY - view.m_ScrollY);
}

CPoint PixelToCell(const CView& view, int x, int y)
{
    CPoint origin = Origin(view);
    int size = view.CellSize();
    return CPoint(FloorDiv(x - origin.x + view.m_ScrollX, size), FloorDiv(y - origin.y + view.m_ScrollY, size));
}

CPoint SeatCell(const CSeatingTable& table, int side, int seat)
{
    switch (side) {
    case CSeatingTable::Top: return CPoint(table.m_X + seat, table.m_Y - 1);
    case CSeatingTable::Right: return CPoint(table.m_X + table.m_Width, table.m_Y + seat);
    case CSeatingTable::Bottom: return CPoint(table.m_X + seat, table.m_Y + table.m_Height);
    default: return CPoint(table.m_X - 1, table.m_Y + seat);
    }
}

bool IsCellInTable(const CSeatingTable& table, int cellX, int cellY)
{
    return cellX >= table.m_X && cellX < table.m_X + table.m_Width && cellY >= table.m_Y &&
           cellY < table.m_Y + table.m_Height;
}

// Visits width + height + width + height seats. The bottom and left loops count down so the walk
// stays clockwise and ends beside where it began.
void ForEachSeatClockwise(const CSeatingTable& table, const std::function<void(int side, int seat)>& visit)
{
    for (int i = 0; i < table.m_Width; ++i)
        visit(CSeatingTable::Top, i);
    for (int i = 0; i < table.m_Height; ++i)
        visit(CSeatingTable::Right, i);
    for (int i = table.m_Width - 1; i >= 0; --i)
        visit(CSeatingTable::Bottom, i);
    for (int i = table.m_Height - 1; i >= 0; --i)
        visit(CSeatingTable::Left, i);
}

void CentreView(const CArray<CSeatingTable>& tables, int count, CView& normal, CView& zoomedOut)
{
    if (count <= 0)
        return;
    int left = tables[0].m_X, top = tables[0].m_Y;
    int right = tables[0].m_X + tables[0].m_Width, bottom = tables[0].m_Y + tables[0].m_Height;
    for (int t = 1; t < count; ++t) {
        left = std::min(left, tables[t].m_X);
        top = std::min(top, tables[t].m_Y);
        right = std::max(right, tables[t].m_X + tables[t].m_Width);
        bottom = std::max(bottom, tables[t].m_Y + tables[t].m_Height);
    }
    // Widening the box by one cell on every side takes in the seats, which stand just outside
    // their tables.
    --left;
    --top;
    ++right;
    ++bottom;
    // Example: one 4 × 2 table at (10, 10) widens to 9..15 by 9..13, which gives the centre (12,
    // 11), a normal scroll of (-20, 20) and a zoomed-out scroll of (-166, -131).
    int cx = left + (right - left) / 2;
    int cy = top + (bottom - top) / 2;
    normal.m_ScrollX = cx * 20 - 260;
    normal.m_ScrollY = cy * 20 - 200;
    zoomedOut.m_ScrollX = (cx - 33) * 8 + 2;
    zoomedOut.m_ScrollY = (cy - 27) * 8 - 3;
}

} // namespace SeatingGeometry
