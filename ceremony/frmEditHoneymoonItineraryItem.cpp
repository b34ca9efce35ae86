/*
 * Gives the honeymoon event popup its edit titles, and stores by rewriting event m_ID with the
 * chosen day, time and description.
 */
#include "ceremony/frmEditHoneymoonItineraryItem.h"

#include "plan/ceremony/CHoneymoonEvents.h"

frmEditHoneymoonItineraryItem::frmEditHoneymoonItineraryItem(CWnd* parent)
    : frmHoneymoonEventPopup(parent, "Edit Itinerary Item", "EDIT ITINERARY EVENT",
                             "Please specify the time and date on which this event is due to take place")
{
}

bool frmEditHoneymoonItineraryItem::Store(int day, int hour, int minute, const CString& description)
{
    // The opener must set m_ID before the popup can store anything.
    return CHoneymoonEvents::EditEvent(m_ID, day, hour, minute, description);
}
