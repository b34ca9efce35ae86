#pragma once
// One change of the seating plan as the screen makes it: a table placed,
// moved, resized or removed, guests seated, moved between seats or sent
// back to the guest panel. The screen works out what its drag or command
// does and adds each write in turn; Store runs them in that order as one
// change, so the plan holds all of it or none of it.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

#include <functional>
#include <vector>

class CSeatingChange {
public:
    // The guest's seat goes: the guest is back on the panel.
    void UnseatGuest(int guestId);
    // The guest takes the seat; a row left from an earlier seat goes first.
    void SeatGuest(int tableId, int guestId, const CString& guestName, int seatNumber, int side);
    // The seated guest moves to the seat (any table, side and number).
    void MoveSeat(int guestId, int seatNumber, int tableId, int side);
    // The table's place and size on the grid.
    void PlaceTable(int tableId, int x, int y, int width, int height);
    // The seated guest's number along the side of its table.
    void NumberSeat(int guestId, int seatNumber);
    // A new table; its id is NewTableId() once stored.
    void AddTable(const CString& name, int x, int y, int width, int height);
    // The table and every seat row it still has.
    void RemoveTable(int tableId);
    // Every table and every seat.
    void ClearAll();

    // Runs what was added as one change and starts a new one. True once
    // committed; false with the plan unchanged.
    bool Store();
    // Forgets what was added.
    void Clear();
    // The id the last stored AddTable got; 0 when none.
    int NewTableId() const { return m_NewTableId; }

private:
    std::vector<std::function<void(CDbConnection&)>> m_Writes;
    int m_NewTableId = 0;
};
