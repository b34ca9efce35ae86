// The seating plan's release: the end of a table drag with its overlap and
// removal rules, the drops of seated and panel guests, the cell tests they
// rest on, and the statements that store seats and tables.

#include "seating/frmSeatingPlan.h"

#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "textbox/MousePosition.h"

namespace {

constexpr const char* kNotSaved = "Your change to the seating plan could not be saved.";
constexpr const char* kOverlapNotice = "This action has caused a table segment to overlap another table segment. "
                                       "The active table will be moved back to its initial position.";
constexpr const char* kRemovalQuestion = "This action has caused some guests to be removed from one of your tables. "
                                         "If this is what you intended, please click 'Yes' below.";

// The seat of a table by index, side and seat index; null when the table
// or the seat is not there.
CSeat* SeatAt(CSeatingPlanRecords& plan, int tableIndex, int side, int seat)
{
    if (tableIndex < 0 || tableIndex >= plan.m_TableCount)
        return nullptr;
    CArray<CSeat>* seats = plan.m_Tables[tableIndex].Side(side);
    if (!seats || seat < 0 || seat >= seats->GetSize())
        return nullptr;
    return &(*seats)[seat];
}

// The seat the last move found under the mouse, at normal zoom only: the
// seats are not hit-tested zoomed out.
CSeat* DropSeat(frmSeatingPlan& plan)
{
    if (plan.m_ZoomedOut || plan.m_HoverSeat <= 0)
        return nullptr;
    return SeatAt(plan.m_Plan, plan.m_HoverSeatTable, plan.m_HoverSeatSide, plan.m_HoverSeat - 1);
}

// The removal question; a question the program's quit closes answers No.
bool AskRemoval(frmSeatingPlan& plan)
{
    plan.m_ConfirmPopup = new frmConfirm(&plan);
    plan.m_ConfirmPopup->m_Message = kRemovalQuestion;
    const bool yes = plan.m_ConfirmPopup->DoModal() == IDOK;
    delete plan.m_ConfirmPopup;
    plan.m_ConfirmPopup = nullptr;
    return yes;
}

// The end of a table drag, moved or not: the working copy replaces the
// pressed table unless it overlaps another table, and after a question
// when guests lose their seats.
void ReleaseTable(frmSeatingPlan& plan)
{
    CSeatingPlanRecords& records = plan.m_Plan;
    CSeatingTable& copy = plan.m_ActiveTable;
    copy.m_Dragged = false;
    // The pressed table is the flagged one; a table deleted during the
    // drag leaves nothing to put the copy on.
    int index = plan.m_DragTableNumber - 1;
    if (index < 0 || index >= records.m_TableCount || !records.m_Tables[index].m_Dragged) {
        for (index = 0; index < records.m_TableCount && !records.m_Tables[index].m_Dragged; ++index) {
        }
        if (index == records.m_TableCount)
            return;
    }
    copy.m_Number = records.m_Tables[index].m_Number; // the list may have been renumbered
    // Worked out with the pressed table still flagged at its old place.
    const int before = plan.CountOccupiedSeats(records.m_Tables[index]);
    const int after = plan.CountOccupiedSeats(copy);
    const bool shared = plan.AnySeatCellShared();
    const bool covered = plan.AnySeatedGuestCovered();
    const bool overlap = plan.ActiveTableOverlapsTable();
    if (overlap) {
        ShowNotice(&plan, kOverlapNotice);
    } else if (after < before || shared || covered) {
        if (AskRemoval(plan))
            plan.StoreChange([&] {
                CSeatingTable& table = records.m_Tables[index];
                bool assigned = false;
                if (after < before) {
                    plan.UnseatDroppedGuests(table, copy);
                    table.AssignFrom(copy);
                    assigned = true;
                }
                if (shared) {
                    table.AssignFrom(copy);
                    assigned = true;
                    plan.UnseatSharedSeatCells();
                }
                if (covered) {
                    if (!assigned)
                        table.AssignFrom(copy);
                    plan.UnseatCoveredSeats();
                }
                plan.SaveTableGeometry(index);
            });
    } else {
        // Also a press that moved nothing: the row and seat numbers are rewritten.
        plan.StoreChange([&] {
            records.m_Tables[index].AssignFrom(copy);
            plan.SaveTableGeometry(index);
        });
    }
    records.m_Tables[index].m_Dragged = false;
}

// A seated guest released on a seat moves there (swapping with the guest
// seated there); released on the guest panel it goes back to the panel;
// anywhere else it returns to its seat.
void DropSeatedGuest(frmSeatingPlan& plan)
{
    // The dragged seat is the hidden one; a table deleted during the drag
    // took it along.
    CSeat* from = SeatAt(plan.m_Plan, plan.m_DragSeatTable - 1, plan.m_DragZone, plan.m_DragSeatIndex);
    if (!from || !from->m_HiddenForDrag || !from->m_Occupied)
        return;
    from->m_HiddenForDrag = false;
    if (CSeat* to = DropSeat(plan)) {
        const int toTable = plan.m_HoverSeatTable;
        plan.StoreChange([&] {
            plan.MoveSeat(*from, *to);
            CSeat held;
            held.CopyFrom(*from);
            from->CopyFrom(*to);
            to->CopyFrom(held);
            from->m_DropTarget = false;
            to->m_DropTarget = false;
        });
        plan.HighlightTable(toTable);
        return;
    }
    const bool onPanel = 574 <= g_MouseX && g_MouseX <= 744 && 92 <= g_MouseY && g_MouseY <= 534;
    if (!plan.m_ZoomedOut && onPanel) {
        const int guestId = from->m_GuestID;
        plan.StoreChange([&] {
            plan.UnseatGuest(guestId);
            from->m_Occupied = false;
        });
    }
}

// A panel guest released on a free seat is seated there; a seat that is
// taken, or whose cell another table's seated guest uses, refuses it.
void DropPanelGuest(frmSeatingPlan& plan)
{
    CSeatingPlanRecords& records = plan.m_Plan;
    if (plan.m_DragFamilyIndex < 0 || plan.m_DragFamilyIndex >= records.m_FamilyCount)
        return;
    CSeatingFamily& family = records.m_Families[plan.m_DragFamilyIndex];
    if (plan.m_DragGuestIndex < 0 || plan.m_DragGuestIndex >= family.m_GuestCount)
        return;
    CSeatingGuest& guest = family.m_Guests[plan.m_DragGuestIndex];
    guest.m_BeingDragged = false;
    CSeat* seat = DropSeat(plan);
    if (!seat)
        return;
    const int tableIndex = plan.m_HoverSeatTable;
    const int side = plan.m_HoverSeatSide;
    const int index = plan.m_HoverSeat - 1;
    const CPoint cell = SeatingGeometry::SeatCell(records.m_Tables[tableIndex], side, index);
    if (!seat->m_Occupied && plan.CountSeatedGuestsAtCell(cell.x, cell.y) == 0) {
        plan.StoreChange([&] {
            seat->m_HiddenForDrag = false;
            seat->m_DropTarget = false;
            seat->m_GuestName = plan.m_DragGuestName;
            seat->m_GuestID = plan.m_DragGuestID;
            seat->m_MealOption = plan.m_DragMealOption;
            seat->m_Occupied = true;
            guest.m_Seated = true;
            plan.InsertSeat(records.m_Tables[tableIndex].m_ID, plan.m_DragGuestID, seat->m_GuestName, index, side);
        });
        plan.HighlightTable(tableIndex);
    }
    if (plan.m_HelpStage == 8)
        plan.m_HelpStage = 9;
}

} // namespace

// --- the release

void frmSeatingPlan::OnElementButtonUp(UINT flags, CPoint point)
{
    if (m_HelpStage == 6)
        m_HelpStage = 7;
    KillTimer(kArrowTimer);
    if (m_ArrowScrolling) {
        // The release of a held arrow does nothing else.
        m_ArrowScrolling = false;
        ReleaseCapture();
        return;
    }
    // The button is up: the questions below take the pointer.
    ReleaseCapture();

    if (m_ActiveTable.m_Dragged)
        ReleaseTable(*this);
    m_ActiveIsDragCopy = false;

    if (m_Dragging) {
        m_Dragging = false;
        if (m_DragKind == kDragSeatedGuest)
            DropSeatedGuest(*this);
        else if (m_DragKind == kDragPanelGuest)
            DropPanelGuest(*this);
    }

    if (!m_DragMoved) {
        if (m_HoverTable > 0 && m_HoverTable <= m_Plan.m_TableCount) {
            HighlightTable(m_HoverTable - 1);
            if (m_ZoomedOut)
                UpdateGuestPanelHeight();
        } else if (33 <= g_MouseX && g_MouseX <= 567 && 118 <= g_MouseY && g_MouseY <= 531) {
            UpdateTableButtons();
        }
    }
    m_Dragging = false;
    m_DragMoved = false;
    Invalidate(FALSE);
    frmBase::OnElementButtonUp(flags, point);
}

bool frmSeatingPlan::StoreChange(const std::function<void()>& change)
{
    const CSeatingPlanRecords before = m_Plan;
    m_Change.Clear();
    change();
    if (m_Change.Store())
        return true;
    m_Plan = before;
    ShowNotice(this, kNotSaved);
    return false;
}

// --- counts of a table

int frmSeatingPlan::CountOccupiedSeats(const CSeatingTable& table) const
{
    int count = 0;
    table.ForEachSeat([&](int, int, const CSeat& seat) { count += seat.m_Occupied ? 1 : 0; });
    return count;
}

bool frmSeatingPlan::TableSeatsGuest(int guestId, const CSeatingTable& table) const
{
    bool seats = false;
    table.ForEachSeat([&](int, int, const CSeat& seat) { seats |= seat.m_Occupied && seat.m_GuestID == guestId; });
    return seats;
}

// --- the cell tests: the dragged table counts at its working copy's place

bool frmSeatingPlan::IsCellInTable(int x, int y) const
{
    if (SeatingGeometry::IsCellInTable(m_ActiveTable, x, y))
        return true;
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        if (!m_Plan.m_Tables[t].m_Dragged && SeatingGeometry::IsCellInTable(m_Plan.m_Tables[t], x, y))
            return true;
    return false;
}

bool frmSeatingPlan::ActiveTableOverlapsTable() const
{
    // Some cell of the copy lies in another table; touching is allowed.
    const CSeatingTable& copy = m_ActiveTable;
    for (int t = 0; t < m_Plan.m_TableCount; ++t) {
        const CSeatingTable& table = m_Plan.m_Tables[t];
        if (!table.m_Dragged && copy.m_X < table.m_X + table.m_Width && table.m_X < copy.m_X + copy.m_Width &&
            copy.m_Y < table.m_Y + table.m_Height && table.m_Y < copy.m_Y + copy.m_Height)
            return true;
    }
    return false;
}

bool frmSeatingPlan::RectCoversSeatedGuest(int x, int y, int width, int height) const
{
    bool covers = false;
    for (int t = 0; t < m_Plan.m_TableCount; ++t) {
        const CSeatingTable& table = m_Plan.m_Tables[t];
        table.ForEachSeat([&](int side, int i, const CSeat& seat) {
            const CPoint cell = SeatingGeometry::SeatCell(table, side, i);
            covers |= seat.m_Occupied && x <= cell.x && cell.x < x + width && y <= cell.y && cell.y < y + height;
        });
    }
    return covers;
}

int frmSeatingPlan::CountActiveSeatedGuestsAtCell(int x, int y) const
{
    int count = 0;
    auto countAt = [&](const CSeatingTable& table) {
        table.ForEachSeat([&](int side, int i, const CSeat& seat) {
            count += (seat.m_Occupied && SeatingGeometry::SeatCell(table, side, i) == CPoint(x, y)) ? 1 : 0;
        });
    };
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        if (!m_Plan.m_Tables[t].m_Dragged)
            countAt(m_Plan.m_Tables[t]);
    countAt(m_ActiveTable);
    return count;
}

bool frmSeatingPlan::AnySeatCellShared() const
{
    bool shared = false;
    for (int t = 0; t < m_Plan.m_TableCount && !shared; ++t) {
        const CSeatingTable& table = m_Plan.m_Tables[t];
        table.ForEachSeat([&](int side, int i, const CSeat& seat) {
            if (!shared && seat.m_Occupied) {
                const CPoint cell = SeatingGeometry::SeatCell(table, side, i);
                shared = CountActiveSeatedGuestsAtCell(cell.x, cell.y) > 1;
            }
        });
    }
    return shared;
}

bool frmSeatingPlan::AnySeatedGuestCovered() const
{
    bool covered = false;
    auto test = [&](const CSeatingTable& table) {
        table.ForEachSeat([&](int side, int i, const CSeat& seat) {
            if (!covered && seat.m_Occupied) {
                const CPoint cell = SeatingGeometry::SeatCell(table, side, i);
                covered = IsCellInTable(cell.x, cell.y);
            }
        });
    };
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        if (!m_Plan.m_Tables[t].m_Dragged)
            test(m_Plan.m_Tables[t]);
    test(m_ActiveTable);
    return covered;
}

// --- sending guests back to the panel

void frmSeatingPlan::UnseatGuest(int guestId)
{
    for (int f = 0; f < m_Plan.m_FamilyCount; ++f) {
        CSeatingFamily& family = m_Plan.m_Families[f];
        for (int g = 0; g < family.m_GuestCount; ++g)
            if (family.m_Guests[g].m_ID == guestId)
                family.m_Guests[g].m_Seated = false;
    }
    m_Change.UnseatGuest(guestId);
}

void frmSeatingPlan::UnseatDroppedGuests(const CSeatingTable& pressed, const CSeatingTable& copy)
{
    pressed.ForEachSeat([&](int, int, const CSeat& seat) {
        if (seat.m_Occupied && !TableSeatsGuest(seat.m_GuestID, copy))
            UnseatGuest(seat.m_GuestID);
    });
}

void frmSeatingPlan::UnseatCoveredSeats()
{
    auto unseatCovered = [&](CSeatingTable& table) {
        table.ForEachSeat([&](int side, int i, CSeat& seat) {
            const CPoint cell = SeatingGeometry::SeatCell(table, side, i);
            if (seat.m_Occupied && IsCellInTable(cell.x, cell.y)) {
                UnseatGuest(seat.m_GuestID);
                seat.m_Occupied = false;
            }
        });
    };
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        if (!m_Plan.m_Tables[t].m_Dragged)
            unseatCovered(m_Plan.m_Tables[t]);
    // A table being placed has no guests of its own, and the copy a drag
    // left behind is no table any more.
    if (m_ActiveIsDragCopy)
        unseatCovered(m_ActiveTable);
}

void frmSeatingPlan::UnseatSharedSeatCells()
{
    for (int t = 0; t < m_Plan.m_TableCount; ++t) {
        CSeatingTable& table = m_Plan.m_Tables[t];
        table.ForEachSeat([&](int side, int i, const CSeat& seat) {
            const CPoint cell = SeatingGeometry::SeatCell(table, side, i);
            if (seat.m_Occupied && CountSeatedGuestsAtCell(cell.x, cell.y) > 1)
                UnseatGuestsAtCell(cell.x, cell.y);
        });
    }
}

void frmSeatingPlan::UnseatGuestsAtCell(int x, int y)
{
    for (int t = 0; t < m_Plan.m_TableCount; ++t) {
        CSeatingTable& table = m_Plan.m_Tables[t];
        table.ForEachSeat([&](int side, int i, CSeat& seat) {
            if (seat.m_Occupied && SeatingGeometry::SeatCell(table, side, i) == CPoint(x, y)) {
                UnseatGuest(seat.m_GuestID);
                seat.m_Occupied = false;
            }
        });
    }
}

// --- the writes, added to the change StoreChange stores

void frmSeatingPlan::SaveTableGeometry(int index)
{
    const CSeatingTable& table = m_Plan.m_Tables[index];
    m_Change.PlaceTable(table.m_ID, table.m_X, table.m_Y, table.m_Width, table.m_Height);
    // A side grown or shrunk at its front moves the guests along it.
    table.ForEachSeat([&](int, int i, const CSeat& seat) {
        if (seat.m_Occupied)
            m_Change.NumberSeat(seat.m_GuestID, i);
    });
}

void frmSeatingPlan::MoveSeat(const CSeat& from, const CSeat& to)
{
    const int fromTableId = m_Plan.m_Tables[m_DragSeatTable - 1].m_ID;
    const int toTableId = m_Plan.m_Tables[m_HoverSeatTable].m_ID;
    if (to.m_Occupied)
        m_Change.MoveSeat(to.m_GuestID, m_DragSeatIndex, fromTableId, m_DragZone);
    m_Change.MoveSeat(from.m_GuestID, m_HoverSeat - 1, toTableId, m_HoverSeatSide);
}

void frmSeatingPlan::InsertSeat(int tableId, int guestId, const CString& guestName, int seatNumber, int side)
{
    m_Change.SeatGuest(tableId, guestId, guestName, seatNumber, side);
}
