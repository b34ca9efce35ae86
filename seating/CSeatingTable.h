#pragma once
// One table of the seating plan: its cells on the floor grid, its name and
// flags, and its four sides of seats. The top and bottom sides hold Width
// seats, the left and right sides Height seats.

#include "seating/CSeat.h"

#include "platform/text/CArray.h"

#include <cstdint>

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
};
