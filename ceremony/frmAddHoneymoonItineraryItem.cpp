/*
 * Gives the shared honeymoon event popup its add titles and a store step that inserts a new event
 * and keeps the new event's ID.
 */
#include "ceremony/frmAddHoneymoonItineraryItem.h"

#include "plan/ceremony/CHoneymoonEvents.h"

frmAddHoneymoonItineraryItem::frmAddHoneymoonItineraryItem(CWnd* parent)
    : frmHoneymoonEventPopup(parent, "Add Itinerary Item", "ADD AN ITINERARY EVENT",
                             "Please specify the time and day on which this event is due to take place")
{
}

bool frmAddHoneymoonItineraryItem::Store(int day, int hour, int minute, const CString& description)
{
    const int id = CHoneymoonEvents::AddEvent(day, hour, minute, description);
    // A negative ID means the insert failed. Returning false leaves m_NewID unchanged.
    if (id < 0)
        return false;
    m_NewID = id;
    return true;
}
