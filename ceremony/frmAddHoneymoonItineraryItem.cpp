#include "ceremony/frmAddHoneymoonItineraryItem.h"

#include "data/DatabaseRoutines.h"

frmAddHoneymoonItineraryItem::frmAddHoneymoonItineraryItem(CWnd* parent)
    : frmHoneymoonEventPopup(parent, "Add Itinerary Item", "ADD AN ITINERARY EVENT",
                             "Please specify the time and day on which this event is due to take place")
{
}

bool frmAddHoneymoonItineraryItem::Store(int day, int hour, int minute, const CString& description)
{
    const std::int64_t id = InsertAndGetId(
        g_MainConnection,
        CString::Formatted("INSERT INTO HoneymoonItineraryItems (DayDue, TimeHour,TimeMinute, Description) VALUES "
                           "(%d, %d, %d, '%s')",
                           day, hour, minute, ::EscapeQuotes(description)));
    if (id < 0)
        return false;
    m_NewID = static_cast<int>(id);
    return true;
}
