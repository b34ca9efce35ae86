#include "ceremony/frmEditHoneymoonItineraryItem.h"

#include "data/DatabaseRoutines.h"

frmEditHoneymoonItineraryItem::frmEditHoneymoonItineraryItem(CWnd* parent)
    : frmHoneymoonEventPopup(parent, "Edit Itinerary Item", "EDIT ITINERARY EVENT",
                             "Please specify the time and date on which this event is due to take place")
{
}

bool frmEditHoneymoonItineraryItem::Store(int day, int hour, int minute, const CString& description)
{
    return ExecuteSql(g_MainConnection,
                      CString::Formatted("UPDATE HoneymoonItineraryItems SET DayDue=%d, TimeHour=%d,TimeMinute=%d, "
                                         "Description='%s' WHERE ID=%d",
                                         day, hour, minute, ::EscapeQuotes(description), m_ID));
}
