/*
 * Copies a seat's occupant and drag state into another seat without moving it from its table, and
 * binds a seat to a table as empty.
 */
#include "seating/CSeat.h"

void CSeat::CopyFrom(const CSeat& other)
{
    m_Occupied = other.m_Occupied;
    m_GuestID = other.m_GuestID;
    m_GuestName = other.m_GuestName;
    m_HiddenForDrag = other.m_HiddenForDrag;
    m_DropTarget = other.m_DropTarget;
    m_MealOption = other.m_MealOption;
}

void CSeat::Bind(int tableNumber)
{
    m_TableNumber = tableNumber;
    m_Occupied = false;
}
