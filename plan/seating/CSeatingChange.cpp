/*
 * Queues seating-plan writes as closures on m_Writes, each holding its own copy of its arguments.
 * Nothing reaches the database until Store, which replays them in the order added inside one
 * RunPlanChange. Store then empties the queue whether or not the change committed, and Clear drops
 * it without running anything. AddTable's closure writes the inserted row's id into m_NewTableId,
 * which Store resets first so that a failed change leaves 0.
 */
#include "plan/seating/CSeatingChange.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

void CSeatingChange::UnseatGuest(int guestId)
{
    m_Writes.push_back([guestId](CDbConnection& plan) {
        plan.Execute("DELETE FROM SeatingPlanSeats WHERE GuestID=?", {guestId});
    });
}

void CSeatingChange::SeatGuest(int tableId, int guestId, const CString& guestName, int seatNumber, int side)
{
    // The delete is queued before the insert, so a guest already seated anywhere ends with only
    // the new row; for example, guest 7 at table 2, then seated at table 5, keeps only the table 5
    // row.
    UnseatGuest(guestId); // one row per guest
    m_Writes.push_back([=](CDbConnection& plan) {
        plan.Execute("INSERT INTO SeatingPlanSeats (SeatNumber, SeatTableID, TableQuadrant, GuestID, "
                     "GuestName) VALUES (?, ?, ?, ?, ?)",
                     {seatNumber, tableId, side, guestId, guestName});
    });
}

void CSeatingChange::MoveSeat(int guestId, int seatNumber, int tableId, int side)
{
    m_Writes.push_back([=](CDbConnection& plan) {
        plan.Execute("UPDATE SeatingPlanSeats SET SeatNumber=?, SeatTableID=?, TableQuadrant=? WHERE GuestID=?",
                     {seatNumber, tableId, side, guestId});
    });
}

void CSeatingChange::PlaceTable(int tableId, int x, int y, int width, int height)
{
    m_Writes.push_back([=](CDbConnection& plan) {
        plan.Execute("UPDATE SeatingPlanTables SET X=?, Y=?, Width=?, Height=? WHERE ID=?",
                     {x, y, width, height, tableId});
    });
}

void CSeatingChange::NumberSeat(int guestId, int seatNumber)
{
    m_Writes.push_back([=](CDbConnection& plan) {
        plan.Execute("UPDATE SeatingPlanSeats SET SeatNumber=? WHERE GuestID=?", {seatNumber, guestId});
    });
}

void CSeatingChange::AddTable(const CString& name, int x, int y, int width, int height)
{
    m_Writes.push_back([=, this](CDbConnection& plan) {
        // The closure captures this, so the object must outlive Store; when one change holds
        // several AddTable calls, the id of the last insert run is the one kept.
        m_NewTableId = static_cast<int>(
            plan.ExecuteInsert("INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES (?, ?, ?, ?, ?)",
                               {name, x, y, width, height}));
    });
}

void CSeatingChange::RemoveTable(int tableId)
{
    m_Writes.push_back([tableId](CDbConnection& plan) {
        // Rows of the table that name a guest twice go as well.
        plan.Execute("DELETE FROM SeatingPlanSeats WHERE SeatTableID=?", {tableId});
        plan.Execute("DELETE FROM SeatingPlanTables WHERE ID=?", {tableId});
    });
}

void CSeatingChange::ClearAll()
{
    m_Writes.push_back([](CDbConnection& plan) {
        plan.Execute("DELETE FROM SeatingPlanSeats");
        plan.Execute("DELETE FROM SeatingPlanTables");
    });
}

bool CSeatingChange::Store()
{
    const CWritingRoutine routine;
    m_NewTableId = 0;
    const bool stored = RunPlanChange([this](CDbConnection& plan) {
        for (const auto& write : m_Writes)
            write(plan);
    });
    // A failed change is rolled back, so an id set by an insert that ran before the failure names
    // no stored table and is cleared.
    if (!stored)
        m_NewTableId = 0;
    // The queue is cleared on failure as well, so a retry needs its writes added again.
    m_Writes.clear();
    return stored;
}

void CSeatingChange::Clear()
{
    m_Writes.clear();
}
