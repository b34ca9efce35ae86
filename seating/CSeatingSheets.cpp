#include "seating/CSeatingSheets.h"

#include "data/DatabaseRoutines.h"

namespace {

const char* const kMealOptionNames[] = {
    "Unspecified",     "Adult Main",       "Adult Vegetarian",   "Adult Special Diet",
    "Child Main",      "Child Vegetarian", "Child Special Diet",
};

// A side's seats from the left end of the top side round clockwise: the
// bottom and left sides are listed from their far end.
const char* const kSideQueries[] = {
    "SELECT GuestID, GuestName FROM SeatingPlanSeats WHERE SeatTableID=? AND TableQuadrant=1 ORDER BY SeatNumber",
    "SELECT GuestID, GuestName FROM SeatingPlanSeats WHERE SeatTableID=? AND TableQuadrant=2 ORDER BY SeatNumber",
    "SELECT GuestID, GuestName FROM SeatingPlanSeats WHERE SeatTableID=? AND TableQuadrant=3 "
    "ORDER BY SeatNumber DESC",
    "SELECT GuestID, GuestName FROM SeatingPlanSeats WHERE SeatTableID=? AND TableQuadrant=4 "
    "ORDER BY SeatNumber DESC",
};

} // namespace

CString CSeatingSheets::MealOptionName(int option)
{
    return option >= 0 && option <= 6 ? CString(kMealOptionNames[option]) : CString();
}

int CSeatingSheets::MealOptionOf(const CSeatingPlanRecords& plan, int side, int guestId)
{
    for (int t = 0; t < plan.m_TableCount; ++t) {
        const CArray<CSeat>& seats = *plan.m_Tables[t].Side(side);
        for (int i = 0; i < seats.GetSize(); ++i)
            if (seats[i].m_Occupied && seats[i].m_GuestID == guestId)
                return seats[i].m_MealOption;
    }
    return 0;
}

void CSeatingSheets::ReadTables(const CSeatingPlanRecords& plan)
{
    m_SheetTables.RemoveAll();
    m_SheetDietCategories.RemoveAll();
    m_SheetMealNames.RemoveAll();
    try {
        CDbRecordset tables;
        tables.Open(g_MainConnection, kTablesInOrder);
        for (; !tables.IsEOF(); tables.MoveNext()) {
            CSeatingSheetTable table;
            table.m_ID = ReadFieldInt(tables, "ID");
            table.m_TableName = ReadFieldString(tables, "TableName");
            m_SheetTables.Add(table);
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
    for (int t = 0; t < m_SheetTables.GetSize(); ++t) {
        CSeatingSheetTable& table = m_SheetTables[t];
        for (int side = CSeatingTable::Top; side <= CSeatingTable::Left; ++side) {
            try {
                CDbRecordset seats;
                seats.Open(g_MainConnection, kSideQueries[side - 1], {table.m_ID});
                for (; !seats.IsEOF(); seats.MoveNext()) {
                    CSeatingSheetGuest guest;
                    guest.m_GuestID = ReadFieldInt(seats, "GuestID");
                    guest.m_GuestName = ReadFieldString(seats, "GuestName");
                    guest.m_MealOption = MealOptionOf(plan, side, guest.m_GuestID);
                    table.m_Guests.Add(guest);
                }
            } catch (const CDbError& e) {
                ReportDatabaseError(e); // the side's guests are left out
            }
        }
    }
}
