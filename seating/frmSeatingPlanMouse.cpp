// The seating plan's pointer: what lies under the mouse (a table and its
// hit zone, a seat, a guest of the panel, a scroll arrow), the cursors, the
// two timers, the presses that start a drag and the tracking of a drag.
// The release and what it writes are in frmSeatingPlanRelease.cpp.

#include "seating/frmSeatingPlan.h"

#include "textbox/MousePosition.h"

#include <algorithm>

namespace {

using SeatingGeometry::kCellSize;

constexpr UINT kRestMs = 1000;
constexpr int kZoomedStep = 8; // pixels a tick, and per cell of a drag, zoomed out

// The floor area in which tables and seats are looked for.
bool OnFloor(int x, int y) { return 32 <= x && x <= 567 && 118 <= y && y <= 531; }

// The eight scroll arrows: their squares (edges included) and the way each
// scrolls the view.
struct CScrollArrow {
    int m_Direction;
    int m_X, m_Y, m_Width, m_Height;
    int m_StepX, m_StepY;
    bool Holds(int x, int y) const { return m_X <= x && x <= m_X + m_Width && m_Y <= y && y <= m_Y + m_Height; }
};
constexpr CScrollArrow kArrows[] = {
    {1, 292, 120, 19, 14, 0, -1}, {2, 550, 120, 16, 16, 1, -1}, {3, 552, 303, 14, 19, 1, 0},
    {4, 550, 489, 16, 16, 1, 1},  {5, 292, 491, 19, 14, 0, 1},  {6, 35, 489, 16, 16, -1, 1},
    {7, 35, 303, 14, 19, -1, 0},  {8, 35, 120, 16, 16, -1, -1},
};

const CScrollArrow* ArrowAt(int x, int y)
{
    for (const CScrollArrow& arrow : kArrows)
        if (arrow.Holds(x, y))
            return &arrow;
    return nullptr;
}

void UseCursor(int cursor) { SetCursor(LoadCursor(nullptr, cursor)); }

// The sides in the order the seat hit tests walk them.
constexpr int kHitSideOrder[] = {CSeatingTable::Top, CSeatingTable::Bottom, CSeatingTable::Left, CSeatingTable::Right};

// The hit zone of the mouse on the table, with its cursor: the corners,
// then the edges, then the middle that moves the table. The left and top
// bands take 4 pixels outside the table and 7 inside, the right and bottom
// bands 6 inside and 4 outside.
void RunZoneTests(frmSeatingPlan& plan, const CSeatingTable& table)
{
    const int lastC = std::max(table.m_Width - 1, 0);
    const int lastR = std::max(table.m_Height - 1, 0);
    // The table's column and row nearest the mouse, and the offset in it.
    const int c = std::clamp(plan.m_MouseCellX - table.m_X, 0, lastC);
    const int r = std::clamp(plan.m_MouseCellY - table.m_Y, 0, lastR);
    const int dx = g_MouseX + plan.m_ScrollX - 22 - (table.m_X + c) * kCellSize;
    const int dy = g_MouseY + plan.m_ScrollY - 93 - (table.m_Y + r) * kCellSize;
    const bool left = c == 0 && dx <= 6;
    const bool right = c == lastC && dx >= 14;
    const bool top = r == 0 && dy <= 6;
    const bool bottom = r == lastR && dy >= 14;
    const struct {
        bool m_Holds;
        int m_Zone;
        int m_Cursor;
    } tests[] = {
        {top && left, 5, IDC_SIZENWSE},  {top && right, 6, IDC_SIZENESW}, {bottom && left, 7, IDC_SIZENESW},
        {bottom && right, 8, IDC_SIZENWSE}, {left, 3, IDC_SIZEWE},        {top, 1, IDC_SIZENS},
        {right, 2, IDC_SIZEWE},          {bottom, 4, IDC_SIZENS},         {true, 9, IDC_SIZEALL},
    };
    for (const auto& test : tests)
        if (plan.m_ZoneSearch && test.m_Holds) {
            plan.m_ZoneSearch = false;
            plan.m_HoverZone = test.m_Zone;
            UseCursor(test.m_Cursor);
        }
}

// Walks every seat whose square (its cell's 20 pixels and the next, both
// edges included) holds the mouse; a later seat wins where squares overlap.
// Recording keeps the seat's table, side and occupancy and marks the drop
// target of a guest drag; every seat passed loses its mark first.
int WalkSeatsAtMouse(frmSeatingPlan& plan, bool occupiedOnly, bool record)
{
    if (!OnFloor(g_MouseX, g_MouseY))
        return 0;
    const bool guestDrag = plan.m_Dragging && (plan.m_DragKind == frmSeatingPlan::kDragSeatedGuest ||
                                               plan.m_DragKind == frmSeatingPlan::kDragPanelGuest);
    const SeatingGeometry::CView normal{false, plan.m_ScrollX, plan.m_ScrollY};
    int hit = 0;
    for (int t = 0; t < plan.m_Plan.m_TableCount; ++t) {
        CSeatingTable& table = plan.m_Plan.m_Tables[t];
        for (int side : kHitSideOrder) {
            CArray<CSeat>& seats = *table.Side(side);
            for (int i = 0; i < seats.GetSize(); ++i) {
                CSeat& seat = seats[i];
                if (record)
                    seat.m_DropTarget = false;
                const CPoint cell = SeatingGeometry::SeatCell(table, side, i);
                const CPoint pixel = SeatingGeometry::CellToPixel(normal, cell.x, cell.y);
                const bool over = pixel.x <= g_MouseX && g_MouseX <= pixel.x + kCellSize && pixel.y <= g_MouseY &&
                                  g_MouseY <= pixel.y + kCellSize;
                if (!over || (occupiedOnly && !seat.m_Occupied))
                    continue;
                hit = i + 1;
                if (record) {
                    plan.m_HoverSeatTable = t;
                    plan.m_HoverSeatSide = side;
                    plan.m_HoverSeatOccupied = seat.m_Occupied;
                    seat.m_DropTarget = guestDrag;
                }
            }
        }
    }
    return hit;
}

void StopResting(frmSeatingPlan& plan)
{
    bool changed = false;
    for (int t = 0; t < plan.m_Plan.m_TableCount; ++t) {
        changed |= plan.m_Plan.m_Tables[t].m_Resting;
        plan.m_Plan.m_Tables[t].m_Resting = false;
    }
    if (changed)
        plan.Invalidate(FALSE);
}

// The seat the last move found under the mouse; null when there is none
// (or the hover names a table or seat that has gone since).
CSeat* HoverSeat(frmSeatingPlan& plan)
{
    if (plan.m_HoverSeat <= 0 || plan.m_HoverSeatTable < 0 || plan.m_HoverSeatTable >= plan.m_Plan.m_TableCount)
        return nullptr;
    CArray<CSeat>* seats = plan.m_Plan.m_Tables[plan.m_HoverSeatTable].Side(plan.m_HoverSeatSide);
    if (!seats || plan.m_HoverSeat > seats->GetSize())
        return nullptr;
    return &(*seats)[plan.m_HoverSeat - 1];
}

// The unseated panel guest the last move found under the mouse, or null.
CSeatingGuest* HoverPanelGuest(frmSeatingPlan& plan)
{
    CSeatingPlanRecords& records = plan.m_Plan;
    if (!plan.m_HoverPanelGuest || plan.m_HoverFamilyIndex < 0 || plan.m_HoverFamilyIndex >= records.m_FamilyCount)
        return nullptr;
    CSeatingFamily& family = records.m_Families[plan.m_HoverFamilyIndex];
    if (plan.m_HoverGuestIndex < 0 || plan.m_HoverGuestIndex >= family.m_GuestCount)
        return nullptr;
    CSeatingGuest& guest = family.m_Guests[plan.m_HoverGuestIndex];
    return guest.m_Seated ? nullptr : &guest;
}

// The press on the table under the mouse: the table is flagged and its
// working copy, with the same seats, takes the drag.
void StartTableDrag(frmSeatingPlan& plan, int zone)
{
    CSeatingTable& table = plan.m_Plan.m_Tables[plan.m_HoverTable - 1];
    plan.m_Dragging = true;
    plan.m_DragKind = frmSeatingPlan::kDragTable;
    plan.m_DragTableNumber = plan.m_HoverTable;
    plan.m_PressX = g_MouseX;
    plan.m_PressY = g_MouseY;
    plan.m_DragStartRect = CRect(table.m_X, table.m_Y, table.m_X + table.m_Width, table.m_Y + table.m_Height);
    plan.m_DragZone = zone;
    table.m_Dragged = true;
    plan.m_ActiveTable.AssignFrom(table);
    plan.m_ActiveIsDragCopy = true;
}

// The table a drag pressed, while it is flagged; null otherwise.
const CSeatingTable* PressedTable(const frmSeatingPlan& plan)
{
    const int index = plan.m_DragTableNumber - 1;
    if (index < 0 || index >= plan.m_Plan.m_TableCount || !plan.m_Plan.m_Tables[index].m_Dragged)
        return nullptr;
    return &plan.m_Plan.m_Tables[index];
}

// One pair of opposite sides of a table: their size, the cell where they
// start, and their two seat lists.
struct CSidePair {
    std::int32_t& m_Size;
    std::int32_t& m_Origin;
    CArray<CSeat>& m_First;
    CArray<CSeat>& m_Second;
};

// Grows or shrinks the pair by count seats at one end, never below one.
// When it grows within the pressed table's size, the new seats take the
// pressed table's seats at the same place counted from the edge that
// stays, so a guest shrunk away and grown back keeps the seat.
void ResizeSides(CSidePair sides, int number, int count, bool atFront, int pressedSize,
                 const CArray<CSeat>* pressedFirst, const CArray<CSeat>* pressedSecond)
{
    for (int step = 0; step < count; ++step) {
        ++sides.m_Size;
        if (atFront)
            --sides.m_Origin;
        CSeat seat;
        seat.Bind(number);
        const int at = atFront ? 0 : sides.m_Size - 1;
        sides.m_First.InsertAt(at, seat);
        sides.m_Second.InsertAt(at, seat);
        if (pressedFirst && pressedSize >= sides.m_Size) {
            const int from = atFront ? pressedSize - sides.m_Size : sides.m_Size - 1;
            sides.m_First[at].CopyFrom((*pressedFirst)[from]);
            sides.m_Second[at].CopyFrom((*pressedSecond)[from]);
        }
    }
    for (int step = 0; step < -count; ++step) {
        if (sides.m_Size <= 1)
            continue;
        const int at = atFront ? 0 : sides.m_Size - 1;
        sides.m_First.RemoveAt(at);
        sides.m_Second.RemoveAt(at);
        --sides.m_Size;
        if (atFront)
            ++sides.m_Origin;
    }
}

// Moves or resizes the working copy by the whole cells the mouse has
// travelled from the press, divided toward zero: nothing happens until it
// has gone a whole cell in that direction.
void TrackTableDrag(frmSeatingPlan& plan, int cellSize)
{
    const int dx = (g_MouseX - plan.m_PressX) / cellSize;
    const int dy = (g_MouseY - plan.m_PressY) / cellSize;
    const CRect& start = plan.m_DragStartRect;
    CSeatingTable& copy = plan.m_ActiveTable;
    const int x = copy.m_X, y = copy.m_Y, w = copy.m_Width, h = copy.m_Height;
    auto top = [&] { plan.ResizeActiveHeight(start.Height() - dy - copy.m_Height, CSeatingTable::Top); };
    auto bottom = [&] { plan.ResizeActiveHeight(start.Height() + dy - copy.m_Height, CSeatingTable::Bottom); };
    auto left = [&] { plan.ResizeActiveWidth(start.Width() - dx - copy.m_Width, CSeatingTable::Left); };
    auto right = [&] { plan.ResizeActiveWidth(start.Width() + dx - copy.m_Width, CSeatingTable::Right); };
    switch (plan.m_DragZone) {
    case 1: top(); break;
    case 2: right(); break;
    case 3: left(); break;
    case 4: bottom(); break;
    case 5: top(), left(); break;
    case 6: right(), top(); break;
    case 7: left(), bottom(); break;
    case 8: right(), bottom(); break;
    default:
        copy.m_X = start.left + dx;
        copy.m_Y = start.top + dy;
        break;
    }
    if (copy.m_X != x || copy.m_Y != y || copy.m_Width != w || copy.m_Height != h) {
        plan.m_DragMoved = true;
        plan.Invalidate(FALSE);
    }
}

void TrackDrag(frmSeatingPlan& plan, int cellSize)
{
    if (!plan.m_Dragging)
        return;
    if (plan.m_DragKind == frmSeatingPlan::kDragTable) {
        TrackTableDrag(plan, cellSize);
        return;
    }
    // The diamond follows the mouse; HitSeat has marked the drop target.
    plan.m_DragMoved = true;
    plan.Invalidate(FALSE);
}

} // namespace

// --- the mouse move and the timers

void frmSeatingPlan::OnMouseMove(UINT flags, CPoint point)
{
    SetTimer(kRestTimer, kRestMs);
    g_MouseX = point.x;
    g_MouseY = point.y;
    if (ArrowAt(g_MouseX, g_MouseY))
        UseCursor(IDC_HAND);

    UpdateMouseCell();
    m_ZoneSearch = true;
    m_HoverTable = TableAtMouseCell();
    if (m_HoverTable == 0 && !m_ZoomedOut)
        m_HoverTable = TableNearMouse();
    const CString shownBefore = m_ShownTableName;
    ShowTableName(m_HoverTable - 1);
    if (m_ShownTableName != shownBefore)
        Invalidate(FALSE);

    if (!m_ZoomedOut) {
        if (m_HoverTable > 0 && !m_Dragging)
            RunZoneTests(*this, m_Plan.m_Tables[m_HoverTable - 1]);
        m_HoverSeat = HitSeat();
        m_HoverPanelGuest = HitPanelGuest();
        if (m_HoverPanelGuest || HitOccupiedSeat() > 0)
            UseCursor(IDC_HAND);
        if (m_HoverTable == 0 && m_HoverSeat == 0)
            StopResting(*this);
        TrackDrag(*this, kCellSize);
    } else {
        if (m_HoverTable > 0 && !m_Dragging) {
            UseCursor(IDC_SIZEALL);
            m_HoverZone = 9;
        }
        if (m_Dragging && m_DragKind == kDragTable)
            TrackDrag(*this, kZoomedStep);
    }
    frmBase::OnMouseMove(flags, point);
}

void frmSeatingPlan::OnTimer(UINT_PTR id)
{
    if (id == kRestTimer) {
        // The hover may name a table deleted since the last move.
        if (m_HoverTable > 0 && m_HoverTable <= m_Plan.m_TableCount)
            m_Plan.m_Tables[m_HoverTable - 1].m_Resting = true;
        if (m_HoverSeat > 0 && m_HoverSeatTable >= 0 && m_HoverSeatTable < m_Plan.m_TableCount)
            m_Plan.m_Tables[m_HoverSeatTable].m_Resting = true;
        Invalidate(FALSE);
    }
    if (id == kArrowTimer && m_ArrowScrolling) {
        for (const CScrollArrow& arrow : kArrows)
            if (arrow.m_Direction == m_ScrollDirection) {
                if (m_ZoomedOut) {
                    m_ZoomScrollX += arrow.m_StepX * kZoomedStep;
                    m_ZoomScrollY += arrow.m_StepY * kZoomedStep;
                } else {
                    m_ScrollX += arrow.m_StepX * kCellSize;
                    m_ScrollY += arrow.m_StepY * kCellSize;
                }
            }
        Invalidate(FALSE);
    }
    frmBase::OnTimer(id);
}

// --- what lies under the mouse

void frmSeatingPlan::UpdateMouseCell()
{
    const int cellX = m_MouseCellX;
    const int cellY = m_MouseCellY;
    // Rows are counted from y 96 at either zoom; at normal zoom the grid is
    // drawn from 93, so the row under the mouse changes three pixels below
    // each line.
    const CPoint cell = SeatingGeometry::PixelToCell(View(), g_MouseX, m_ZoomedOut ? g_MouseY : g_MouseY - 3);
    m_MouseCellX = (g_MouseX < 36 || g_MouseX >= 556) ? kNoCell : cell.x;
    m_MouseCellY = cell.y;
    if (g_MouseY < 96 || g_MouseY >= 516) {
        m_MouseCellX = kNoCell;
        m_MouseCellY = kNoCell;
    }
    if (m_MouseCellX != cellX || m_MouseCellY != cellY)
        Invalidate(FALSE);
}

int frmSeatingPlan::TableAtMouseCell()
{
    if (!OnFloor(g_MouseX, g_MouseY))
        return 0;
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        if (SeatingGeometry::IsCellInTable(m_Plan.m_Tables[t], m_MouseCellX, m_MouseCellY))
            return t + 1;
    return 0;
}

int frmSeatingPlan::TableNearMouse()
{
    if (!OnFloor(g_MouseX, g_MouseY))
        return 0;
    // The table's pixels widened by 4 on every side.
    const int x = g_MouseX + m_ScrollX - 22;
    const int y = g_MouseY + m_ScrollY - 93;
    for (int t = 0; t < m_Plan.m_TableCount; ++t) {
        const CSeatingTable& table = m_Plan.m_Tables[t];
        if (table.m_X * kCellSize - 4 <= x && x < (table.m_X + table.m_Width) * kCellSize + 4 &&
            table.m_Y * kCellSize - 4 <= y && y < (table.m_Y + table.m_Height) * kCellSize + 4)
            return t + 1;
    }
    return 0;
}

int frmSeatingPlan::HitSeat()
{
    return WalkSeatsAtMouse(*this, false, true);
}

int frmSeatingPlan::HitOccupiedSeat()
{
    // Asked for the cursor only: the seat under the mouse stays as HitSeat found it.
    return WalkSeatsAtMouse(*this, true, false);
}

bool frmSeatingPlan::HitPanelGuest()
{
    // Only the rows the panel shows: one scrolled out of it would lie under
    // the counts or the meal key.
    if (g_MouseY < 125 || g_MouseY >= 506)
        return false;
    int y = 124 - m_ScrollOffset;
    for (int f = 0; f < m_Plan.m_FamilyCount; ++f) {
        const CSeatingFamily& family = m_Plan.m_Families[f];
        y += 21;
        for (int g = 0; g < family.m_GuestCount; ++g, y += 20) {
            const CSeatingGuest& guest = family.m_Guests[g];
            if (guest.m_Seated || g_MouseX < 581 || g_MouseX > 595 || g_MouseY < y + 2 || g_MouseY > y + 16)
                continue;
            m_HoverFamilyIndex = f;
            m_HoverGuestIndex = g;
            m_HoverGuestName = " " + guest.m_FirstName + " " + guest.m_LastName;
            m_HoverGuestID = guest.m_ID;
            return true;
        }
    }
    return false;
}

// --- the presses

bool frmSeatingPlan::PressScrollArrow()
{
    const CScrollArrow* arrow = ArrowAt(g_MouseX, g_MouseY);
    if (!arrow)
        return false;
    m_ScrollDirection = arrow->m_Direction;
    SetTimer(kArrowTimer, static_cast<UINT>(m_ScrollInterval));
    m_ArrowScrolling = true;
    // The release ends the scrolling wherever it happens.
    SetCapture();
    return true;
}

bool frmSeatingPlan::StartDragAtMouse()
{
    if (m_PlacingTable || m_Dragging)
        return true;
    const bool onTable = m_HoverTable > 0 && m_HoverTable <= m_Plan.m_TableCount;
    if (m_ZoomedOut) {
        if (!onTable)
            return false;
        StartTableDrag(*this, 9); // zoomed out tables are only moved
    } else if (onTable) {
        StartTableDrag(*this, m_HoverZone >= 1 && m_HoverZone <= 9 ? m_HoverZone : 9);
    } else if (CSeat* seat = HoverSeat(*this); seat && seat->m_Occupied) {
        m_Dragging = true;
        m_DragKind = kDragSeatedGuest;
        m_DragSeatTable = m_HoverSeatTable + 1;
        m_DragSeatIndex = m_HoverSeat - 1;
        m_DragZone = m_HoverSeatSide;
        m_DragMealOption = seat->m_MealOption;
        seat->m_HiddenForDrag = true;
    } else if (CSeatingGuest* guest = HoverPanelGuest(*this)) {
        m_Dragging = true;
        m_DragKind = kDragPanelGuest;
        m_DragGuestName = m_HoverGuestName;
        m_DragGuestID = m_HoverGuestID;
        m_DragFamilyIndex = m_HoverFamilyIndex;
        m_DragGuestIndex = m_HoverGuestIndex;
        m_DragMealOption = guest->m_MealOption;
        guest->m_BeingDragged = true;
    }
    if (m_Dragging) {
        m_DragMoved = false;
        // The release ends the drag wherever it happens.
        SetCapture();
        Invalidate(FALSE);
    }
    return true;
}

// --- resizing the working copy

void frmSeatingPlan::ResizeActiveWidth(int count, int side)
{
    const CSeatingTable* pressed = PressedTable(*this);
    CSeatingTable& copy = m_ActiveTable;
    ResizeSides({copy.m_Width, copy.m_X, copy.m_TopSeats, copy.m_BottomSeats}, copy.m_Number, count,
                side == CSeatingTable::Left, pressed ? pressed->m_Width : 0,
                pressed ? &pressed->m_TopSeats : nullptr, pressed ? &pressed->m_BottomSeats : nullptr);
}

void frmSeatingPlan::ResizeActiveHeight(int count, int side)
{
    const CSeatingTable* pressed = PressedTable(*this);
    CSeatingTable& copy = m_ActiveTable;
    ResizeSides({copy.m_Height, copy.m_Y, copy.m_LeftSeats, copy.m_RightSeats}, copy.m_Number, count,
                side == CSeatingTable::Top, pressed ? pressed->m_Height : 0,
                pressed ? &pressed->m_LeftSeats : nullptr, pressed ? &pressed->m_RightSeats : nullptr);
}

// --- the table buttons and the shown name

void frmSeatingPlan::UpdateTableButtons()
{
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        m_Plan.m_Tables[t].m_Highlighted = false;
    m_ToolButtons.SetButtonDisabled("RenameTable", true);
    m_ToolButtons.SetButtonDisabled("DeleteTable", true);
}

void frmSeatingPlan::ShowTableName(int index)
{
    const int selected = SelectedTableIndex();
    if (selected != kNoTable)
        m_ShownTableName = m_Plan.m_Tables[selected].m_TableName;
    else if (index >= 0 && index < m_Plan.m_TableCount)
        m_ShownTableName = m_Plan.m_Tables[index].m_TableName;
    else
        m_ShownTableName = CString();
}
