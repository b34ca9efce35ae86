// The seating plan's pointer: what lies under the mouse, the drags of
// tables and guests, the scroll arrows and what a release writes.

#include "seating/frmSeatingPlan.h"

// Filled by the drag rules.

void frmSeatingPlan::OnMouseMove(UINT flags, CPoint point)
{
    frmBase::OnMouseMove(flags, point);
}

void frmSeatingPlan::OnTimer(UINT_PTR id)
{
    frmBase::OnTimer(id);
}

void frmSeatingPlan::OnElementButtonUp(UINT flags, CPoint point)
{
    frmBase::OnElementButtonUp(flags, point);
}

bool frmSeatingPlan::PressScrollArrow()
{
    return false;
}

bool frmSeatingPlan::StartDragAtMouse()
{
    return true;
}

void frmSeatingPlan::UpdateMouseCell() {}

int frmSeatingPlan::TableAtMouseCell()
{
    return 0;
}

int frmSeatingPlan::TableNearMouse()
{
    return 0;
}

int frmSeatingPlan::HitSeat()
{
    return 0;
}

int frmSeatingPlan::HitOccupiedSeat()
{
    return 0;
}

bool frmSeatingPlan::HitPanelGuest()
{
    return false;
}

void frmSeatingPlan::ResizeActiveWidth(int, int) {}

void frmSeatingPlan::ResizeActiveHeight(int, int) {}

int frmSeatingPlan::CountOccupiedSeats(const CSeatingTable&) const
{
    return 0;
}

bool frmSeatingPlan::TableSeatsGuest(int, const CSeatingTable&) const
{
    return false;
}

bool frmSeatingPlan::IsCellInTable(int, int) const
{
    return false;
}

bool frmSeatingPlan::ActiveTableOverlapsTable() const
{
    return false;
}

bool frmSeatingPlan::RectCoversSeatedGuest(int, int, int, int) const
{
    return false;
}

int frmSeatingPlan::CountActiveSeatedGuestsAtCell(int, int) const
{
    return 0;
}

bool frmSeatingPlan::AnySeatCellShared() const
{
    return false;
}

bool frmSeatingPlan::AnySeatedGuestCovered() const
{
    return false;
}

void frmSeatingPlan::UnseatGuest(int) {}

void frmSeatingPlan::UnseatDroppedGuests(const CSeatingTable&, const CSeatingTable&) {}

void frmSeatingPlan::UnseatCoveredSeats() {}

void frmSeatingPlan::UnseatSharedSeatCells() {}

void frmSeatingPlan::UnseatGuestsAtCell(int, int) {}

void frmSeatingPlan::SaveTableGeometry(int) {}

void frmSeatingPlan::MoveSeat(const CSeat&, const CSeat&) {}

void frmSeatingPlan::InsertSeat(int, int, const CString&, int, int) {}

void frmSeatingPlan::UpdateTableButtons() {}

void frmSeatingPlan::ShowTableName(int) {}
