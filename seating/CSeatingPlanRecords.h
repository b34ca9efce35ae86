#pragma once
// What the seating plan screen works on: the guest panel's family groups
// and the tables with their seats, loaded once as the screen opens.

#include "seating/CSeatingGuest.h"
#include "seating/CSeatingTable.h"

#include "platform/text/CArray.h"

class CSeatingPlanRecords {
public:
    // The families in name order, then the guests without a family; groups
    // with nobody needing a seat are left out.
    void LoadGuestPanel();
    // The tables in the order of their IDs, numbered 1, 2, ...; then each
    // occupied seat marks its panel guest seated and takes its meal option.
    void LoadTables();
    // Marks the panel guest seated; its meal option, 0 when not in the panel.
    int MarkGuestSeated(int guestId);

    // The first highlighted table, kNoTable when none.
    static constexpr int kNoTable = 9999;
    int SelectedTableIndex() const;
    int CountSeatedGuests() const;
    int CountUnseatedGuests() const;
    // Cell tests over every table: a seat, empty or occupied, stands in it;
    // tables (the one being dragged excepted) covering it; occupied seats
    // standing in it.
    bool IsSeatCell(int cellX, int cellY) const;
    int CountTablesAtCell(int cellX, int cellY) const;
    int CountSeatedGuestsAtCell(int cellX, int cellY) const;
    // The tile of a cell under a table being placed: 3 over an occupied
    // seat, 4 or 5 (even or odd) inside another table, 2 over a seat cell,
    // else 1.
    int PlacingCellState(int cellX, int cellY) const;
    // The panel's content height at normal zoom: 21 per group, 20 per guest.
    int GuestPanelHeight() const;

    CArray<CSeatingFamily> m_Families;
    int m_FamilyCount = 0;
    CArray<CSeatingTable> m_Tables;
    int m_TableCount = 0;

private:
    void AddFamily(int id, const CString& name, const CSeatingFamily::CGroups& groups);
};
