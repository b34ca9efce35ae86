/*
 * Builds and copies a table's four seat lists. PlaceEmpty appends Width empty seats to the top and
 * bottom sides and Height seats to the left and right, each bound to the table's number. SetSeats
 * resets the fields, lays out the empty seats and then fills the seats its rows name; LoadSeats
 * first reads those rows for one table ID. AssignFrom copies another table's fields and rebuilds
 * each side at the copied size from the source's seats by index, and Side maps the side numbers 1
 * to 4 to the lists.
 */
#include "seating/CSeatingTable.h"

#include "data/DatabaseRoutines.h"

namespace {

// Appends count seats bound to the number, each copied from the source's
// seat of the same index.
void CopySide(CArray<CSeat>& target, const CArray<CSeat>& source, int count, int number)
{
    // Clearing first makes the side exactly count seats long: source seats past count are dropped,
    // and indexes past the source get only a bound seat, so a 2-seat source side copied at count 3
    // gives two copied seats and one new one.
    target.RemoveAll();
    for (int i = 0; i < count; ++i) {
        CSeat seat;
        seat.Bind(number);
        if (i < source.GetSize()) {
            seat.m_Occupied = source[i].m_Occupied;
            seat.m_GuestID = source[i].m_GuestID;
            seat.m_GuestName = source[i].m_GuestName;
            seat.m_MealOption = source[i].m_MealOption;
        }
        target.Add(seat);
    }
}

} // namespace

void CSeatingTable::AssignFrom(const CSeatingTable& other)
{
    // Self-assignment must return here, because CopySide would otherwise clear a side and then
    // read that same emptied list as its source.
    if (this == &other)
        return;
    m_Number = other.m_Number;
    m_TableName = other.m_TableName;
    m_X = other.m_X;
    m_Y = other.m_Y;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_Highlighted = other.m_Highlighted;
    m_Dragged = other.m_Dragged;
    m_Resting = other.m_Resting;
    // The sizes just copied set each side's length, and every rebuilt seat is bound to the copied
    // number.
    CopySide(m_TopSeats, other.m_TopSeats, m_Width, m_Number);
    CopySide(m_BottomSeats, other.m_BottomSeats, m_Width, m_Number);
    CopySide(m_LeftSeats, other.m_LeftSeats, m_Height, m_Number);
    CopySide(m_RightSeats, other.m_RightSeats, m_Height, m_Number);
}

void CSeatingTable::AddSeat(CArray<CSeat>& side)
{
    CSeat seat;
    seat.Bind(m_Number);
    side.Add(seat);
}

CArray<CSeat>* CSeatingTable::Side(int side)
{
    // The non-const overload reuses the const switch and casts the result back, which is valid
    // because this object itself is not const.
    return const_cast<CArray<CSeat>*>(static_cast<const CSeatingTable*>(this)->Side(side));
}

const CArray<CSeat>* CSeatingTable::Side(int side) const
{
    switch (side) {
    case Top: return &m_TopSeats;
    case Right: return &m_RightSeats;
    case Bottom: return &m_BottomSeats;
    case Left: return &m_LeftSeats;
    default: return nullptr;
    }
}

void CSeatingTable::PlaceEmpty(int x, int y, int width, int height)
{
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    // Seats are appended, so the sides reach their sizes only when they start empty; width 3 and
    // height 2 give 3 top, 3 bottom, 2 left and 2 right seats.
    for (int i = 0; i < width; ++i) {
        AddTopSeat();
        AddBottomSeat();
    }
    for (int i = 0; i < height; ++i) {
        AddLeftSeat();
        AddRightSeat();
    }
}

void CSeatingTable::LoadSeats(int number, int id, const CString& name, int x, int y, int width, int height)
{
    std::vector<CSeatRow> rows;
    try {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT * FROM SeatingPlanSeats WHERE SeatTableID=? ORDER BY rowid", {id});
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({ReadFieldInt(rs, "TableQuadrant"), ReadFieldInt(rs, "SeatNumber"),
                            ReadFieldInt(rs, "GuestID"), ReadFieldString(rs, "GuestName")});
    } catch (const CDbError&) {
        // The seats not read stay empty.
    }
    // SetSeats runs even after a failed read, so the table always gets its place, size and empty
    // sides, plus any rows read before the failure.
    SetSeats(number, id, name, x, y, width, height, rows);
}

void CSeatingTable::SetSeats(int number, int id, const CString& name, int x, int y, int width, int height,
                             const std::vector<CSeatRow>& rows)
{
    m_Number = number;
    m_ID = id;
    m_TableName = name;
    m_Highlighted = false;
    // m_Number is set before PlaceEmpty, so every new seat is bound to the new number.
    PlaceEmpty(x, y, width, height);
    for (const CSeatRow& row : rows) {
        CArray<CSeat>* side = Side(row.m_Side);
        // With width 3, a top row numbered 3 or -1 is skipped, as is a row whose side is not 1 to
        // 4.
        if (!side || row.m_Number < 0 || row.m_Number >= side->GetSize())
            continue;
        CSeat& seat = (*side)[row.m_Number];
        seat.m_GuestID = row.m_GuestID;
        seat.m_GuestName = row.m_GuestName;
        seat.m_TableNumber = m_Number;
        seat.m_Occupied = true;
    }
}
