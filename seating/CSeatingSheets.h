#pragma once
// The seating plan table by table, as the printed table sheets and the
// text file list it: the tables by their place on the grid (top row first,
// left to right within a row), each with its seated guests clockwise from
// the left end of its top side, and the keys the two outputs end with. The
// plan is read afresh from the database; the guests' meal options come from
// the plan the screen has loaded.

#include "seating/CSeatingGuest.h"
#include "seating/CSeatingPlanRecords.h"

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <cstdint>

#include <unordered_map>

// One entry of the dietary key; its number is its place in the key from 1.
struct CSeatingDietCategory {
    std::int32_t m_ID = 0;
    CString m_Title;
};

class CSeatingSheets {
public:
    // The tables are numbered 1, 2, ... on the floor plan, the table sheets
    // and in the text file in the plan's order (CSeatingTableOrder).

    // "Unspecified", "Adult Main", ... "Child Special Diet" for the meal
    // options 0 to 6; empty for any other value.
    static CString MealOptionName(int option);

    // Empties the three lists, then reads the tables with their guests. A
    // failed read keeps what was read before it; the next one goes on.
    void ReadTables(const CSeatingPlanRecords& plan);

    // Every seated guest of every table, in the order listed.
    template <typename Visit>
    void ForEachGuest(Visit visit)
    {
        for (int t = 0; t < m_SheetTables.GetSize(); ++t)
            for (int g = 0; g < m_SheetTables[t].m_Guests.GetSize(); ++g)
                visit(m_SheetTables[t].m_Guests[g]);
    }

    CArray<CSeatingSheetTable> m_SheetTables;
    CArray<CSeatingDietCategory> m_SheetDietCategories;
    CStringArray m_SheetMealNames;

private:
    // The meal option of each seated guest by side and guest.
    static long long SideGuestKey(int side, int guestId) { return static_cast<long long>(guestId) * 8 + side; }
    static std::unordered_map<long long, int> MealOptions(const CSeatingPlanRecords& plan);
};
