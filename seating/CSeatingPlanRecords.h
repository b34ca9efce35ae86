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

    CArray<CSeatingFamily> m_Families;
    int m_FamilyCount = 0;
    CArray<CSeatingTable> m_Tables;
    int m_TableCount = 0;

private:
    void AddFamily(int id, const CString& name, const class CMainMealOptions& options);
};
