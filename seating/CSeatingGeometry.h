#pragma once
// Where the floor grid's cells and a table's seats lie: cell to pixel and
// back at both zooms, the cell each seat stands in, and the clockwise walk
// of a table's seats. The paint, the hit tests, the print and the export
// all place things through it.

#include "seating/CSeatingTable.h"

#include "platform/types/WinTypes.h"

#include <functional>

namespace SeatingGeometry {

constexpr int kCellSize = 20;       // pixels per cell at normal zoom
constexpr int kZoomedCellSize = 8;  // zoomed out

// The floor plan on the screen: the grid, the tables and their name tags
// are clipped to it.
inline CRect FloorRect()
{
    return CRect(33, 118, 568, 507);
}

// The scroll of the floor plan at the zoom in use.
struct CView {
    bool m_ZoomedOut = false;
    int m_ScrollX = 0;
    int m_ScrollY = 0;
    int CellSize() const { return m_ZoomedOut ? kZoomedCellSize : kCellSize; }
};

// The top-left pixel of a cell.
CPoint CellToPixel(const CView& view, int cellX, int cellY);
// The cell holding a pixel (rounding towards minus infinity).
CPoint PixelToCell(const CView& view, int x, int y);

// The cell a seat stands in: just outside its side.
CPoint SeatCell(const CSeatingTable& table, int side, int seat);
// Whether the cell lies inside the table.
bool IsCellInTable(const CSeatingTable& table, int cellX, int cellY);
// An even or odd tile for the cell; a negative odd sum counts as odd.
inline bool IsOddCell(int cellX, int cellY) { return ((cellX + cellY) % 2) != 0; }

// Every seat clockwise from the left end of the top side: the top side
// left to right, the right side downwards, the bottom side right to left,
// the left side upwards.
void ForEachSeatClockwise(const CSeatingTable& table, const std::function<void(int side, int seat)>& visit);

// Scrolls both views to the middle of the tables' box, one cell beyond
// them on every side; leaves both alone when there are no tables.
void CentreView(const CArray<CSeatingTable>& tables, int count, CView& normal, CView& zoomedOut);

} // namespace SeatingGeometry
