/*
 * Gives the reception event popup its edit titles, and stores by updating the event together with
 * its description row.
 */
#include "ceremony/frmEditReceptionItineraryItem.h"

#include "plan/ceremony/CReceptionEvents.h"

frmEditReceptionItineraryItem::frmEditReceptionItineraryItem(CWnd* parent)
    : frmReceptionEventPopup(parent, "Edit Itinerary Item", "EDIT ITINERARY EVENT")
{
}

bool frmEditReceptionItineraryItem::Store(int hour, int minute, const CString& description)
{
    if (!CReceptionEvents::EditEvent(m_ID, m_DescriptionID, hour, minute, description))
        return false;
    // The new description is kept only after a successful edit, for the opener to read.
    m_NewDescription = description;
    return true;
}
