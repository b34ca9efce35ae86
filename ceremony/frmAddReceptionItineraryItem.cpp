#include "ceremony/frmAddReceptionItineraryItem.h"

#include "data/DatabaseRoutines.h"

frmAddReceptionItineraryItem::frmAddReceptionItineraryItem(CWnd* parent)
    : frmReceptionEventPopup(parent, "Add Itinerary Item", "ADD AN ITINERARY EVENT")
{
}

// The event and its description are one change.
bool frmAddReceptionItineraryItem::Store(int hour, int minute, const CString& description)
{
    CDbTransaction transaction(g_MainConnection);
    const std::int64_t id = InsertAndGetId(
        g_MainConnection,
        CString::Formatted("INSERT INTO ReceptionItineraryItems (TimeDueHour,TimeDueMinute) VALUES (%d, %d)", hour,
                           minute));
    if (id < 0)
        return false;
    if (!ExecuteSql(g_MainConnection,
                    CString::Formatted("INSERT INTO ReceptionItineraryDescriptions (Description,ReceptionItineraryItemID) "
                                       "VALUES ('%s',%d)",
                                       ::EscapeQuotes(description), static_cast<int>(id))))
        return false;
    if (!transaction.TryCommit())
        return false;
    m_Description = description;
    m_NewID = static_cast<int>(id);
    return true;
}
