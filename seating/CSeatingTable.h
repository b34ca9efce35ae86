#pragma once
// One table of the seating plan: its cells on the floor grid, its name and
// flags, and its four sides of seats. The top and bottom sides hold Width
// seats, the left and right sides Height seats.

#include "seating/CSeat.h"

#include "platform/text/CArray.h"

#include <cstdint>
#include <vector>

class CSeatingTable {
public:
    // The sides as the seat rows number them.
    enum ESide { Top = 1, Right = 2, Bottom = 3, Left = 4 };

    // A table value copies all of it (lists of tables keep their IDs as
    // they grow). AssignFrom copies the number, name, place, size and flags
    // and rebuilds exactly the source's seats, bound to its number; the
    // target keeps its own ID, so a working copy put back onto its table
    // leaves the row it names.
    void AssignFrom(const CSeatingTable& other);

    // Fills a fresh entry: its fields, empty seats on every side, then the
    // occupied seats read from the plan (unknown sides and seat numbers
    // past a side are passed over; of two rows for one seat the later wins).
    void LoadSeats(int number, int id, const CString& name, int x, int y, int width, int height);
    // A stored seat row of a table, as the plan's one read of the seats gives it.
    struct CSeatRow {
        int m_Side = 0;
        int m_Number = 0;
        int m_GuestID = 0;
        CString m_GuestName;
    };
    // The same from the table's rows already read, in the order stored.
    void SetSeats(int number, int id, const CString& name, int x, int y, int width, int height,
                  const std::vector<CSeatRow>& rows);

    // Places the table at (x, y) with the size and empty seats on every
    // side (the sides must be empty before).
    void PlaceEmpty(int x, int y, int width, int height);

    // Every seat in the order the rows are written: for each index below
    // Width the top and then the bottom seat, then for each index below
    // Height the left and then the right seat. visit(side, index, seat).
    template <typename Visit>
    void ForEachSeat(Visit visit)
    {
        ForEachSeatOf(*this, visit);
    }
    template <typename Visit>
    void ForEachSeat(Visit visit) const
    {
        ForEachSeatOf(*this, visit);
    }

    void AddTopSeat() { AddSeat(m_TopSeats); }
    void AddBottomSeat() { AddSeat(m_BottomSeats); }
    void AddLeftSeat() { AddSeat(m_LeftSeats); }
    void AddRightSeat() { AddSeat(m_RightSeats); }

    // The seat list of a side; nullptr for any other number.
    CArray<CSeat>* Side(int side);
    const CArray<CSeat>* Side(int side) const;

    std::int32_t m_Number = 0;
    std::int32_t m_ID = 0;
    CString m_TableName;
    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    bool m_Highlighted = false;
    bool m_Dragged = false;
    bool m_Resting = false;
    std::int32_t m_PrintNumber = 0; // the printed floor plan's number only
    CArray<CSeat> m_TopSeats;
    CArray<CSeat> m_RightSeats;
    CArray<CSeat> m_BottomSeats;
    CArray<CSeat> m_LeftSeats;

private:
    void AddSeat(CArray<CSeat>& side);
    template <typename Table, typename Visit>
    static void ForEachSeatOf(Table& table, Visit visit)
    {
        for (int i = 0; i < table.m_Width; ++i) {
            visit(Top, i, table.m_TopSeats[i]);
            visit(Bottom, i, table.m_BottomSeats[i]);
        }
        for (int i = 0; i < table.m_Height; ++i) {
            visit(Left, i, table.m_LeftSeats[i]);
            visit(Right, i, table.m_RightSeats[i]);
        }
    }
};
