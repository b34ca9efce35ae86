/*
 * Gives the reception event popup its add titles, and stores by inserting a new event.
 */
#include "ceremony/frmAddReceptionItineraryItem.h"

#include "plan/ceremony/CReceptionEvents.h"

frmAddReceptionItineraryItem::frmAddReceptionItineraryItem(CWnd* parent)
    : frmReceptionEventPopup(parent, "Add Itinerary Item", "ADD AN ITINERARY EVENT")
{
}

bool frmAddReceptionItineraryItem::Store(int hour, int minute, const CString& description)
{
    const int id = CReceptionEvents::AddEvent(hour, minute, description);
    // A negative ID reports a failed insert, and nothing is kept.
    if (id < 0)
        return false;
    m_Description = description;
    m_NewID = id;
    return true;
}
