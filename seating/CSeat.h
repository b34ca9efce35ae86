#pragma once
// One seat at a side of a seating plan table, and who sits in it.

#include "platform/text/CString.h"

#include <cstdint>

class CSeat {
public:
    // Copying a seat value copies all of it, so that lists of seats keep
    // their table numbers as they grow and shift; CopyFrom is the copy from
    // one seat into another that leaves the target at its own table.
    void CopyFrom(const CSeat& other);

    // Belongs to the table with this number, and is empty.
    void Bind(int tableNumber);

    std::int32_t m_TableNumber = 0;
    bool m_Occupied = false;
    std::int32_t m_GuestID = 0;
    CString m_GuestName;
    bool m_HiddenForDrag = false; // its guest is being dragged off: drawn empty
    bool m_DropTarget = false;    // a dragged guest is over it
    std::int32_t m_MealOption = 0;
};
