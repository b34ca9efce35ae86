#include "seating/CSeatingSheets.h"

#include "data/DatabaseRoutines.h"
#include "plan/seating/CSeatingTableOrder.h"

#include <unordered_map>

namespace {

const char* const kMealOptionNames[] = {
    "Unspecified",     "Adult Main",       "Adult Vegetarian",   "Adult Special Diet",
    "Child Main",      "Child Vegetarian", "Child Special Diet",
};

// Every table's seats in one read, side by side from the left end of the
// top side round clockwise: the bottom and left sides are listed from their
// far end.
const char* const kSeatsInOrder =
    "SELECT SeatTableID, TableQuadrant, GuestID, GuestName FROM SeatingPlanSeats WHERE TableQuadrant BETWEEN 1 AND 4 "
    "ORDER BY SeatTableID, TableQuadrant, CASE WHEN TableQuadrant >= 3 THEN -SeatNumber ELSE SeatNumber END, rowid";

} // namespace

CString CSeatingSheets::MealOptionName(int option)
{
    return option >= 0 && option <= 6 ? CString(kMealOptionNames[option]) : CString();
}

std::unordered_map<long long, int> CSeatingSheets::MealOptions(const CSeatingPlanRecords& plan)
{
    std::unordered_map<long long, int> options;
    for (int t = 0; t < plan.m_TableCount; ++t)
        for (int side = CSeatingTable::Top; side <= CSeatingTable::Left; ++side) {
            const CArray<CSeat>& seats = *plan.m_Tables[t].Side(side);
            for (int i = 0; i < seats.GetSize(); ++i)
                if (seats[i].m_Occupied)
                    options.emplace(SideGuestKey(side, seats[i].m_GuestID), seats[i].m_MealOption);
        }
    return options;
}

void CSeatingSheets::ReadTables(const CSeatingPlanRecords& plan)
{
    m_SheetTables.RemoveAll();
    m_SheetDietCategories.RemoveAll();
    m_SheetMealNames.RemoveAll();
    std::vector<CSeatingTableName> tables;
    CSeatingTableOrder::Read(tables);
    for (const CSeatingTableName& name : tables) {
        CSeatingSheetTable table;
        table.m_ID = name.m_ID;
        table.m_TableName = name.m_TableName;
        m_SheetTables.Add(table);
    }
    // The seats of every table in one read; each guest's meal option is the
    // one its seat of that side shows on the plan (the first table's, when
    // two seat it), found by id.
    std::unordered_map<int, int> tableOf;
    for (int t = 0; t < m_SheetTables.GetSize(); ++t)
        tableOf.emplace(m_SheetTables[t].m_ID, t);
    const std::unordered_map<long long, int> options = MealOptions(plan);
    try {
        CDbRecordset seats;
        seats.Open(g_MainConnection, kSeatsInOrder);
        for (; !seats.IsEOF(); seats.MoveNext()) {
            auto table = tableOf.find(ReadFieldInt(seats, "SeatTableID"));
            if (table == tableOf.end())
                continue;
            CSeatingSheetGuest guest;
            guest.m_GuestID = ReadFieldInt(seats, "GuestID");
            guest.m_GuestName = ReadFieldString(seats, "GuestName");
            auto option = options.find(SideGuestKey(ReadFieldInt(seats, "TableQuadrant"), guest.m_GuestID));
            guest.m_MealOption = option == options.end() ? 0 : option->second;
            m_SheetTables[table->second].m_Guests.Add(guest);
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the guests not read are left out
    }
}
