#include "ceremony/frmEditReceptionItineraryItem.h"

#include "data/DatabaseRoutines.h"

frmEditReceptionItineraryItem::frmEditReceptionItineraryItem(CWnd* parent)
    : frmReceptionEventPopup(parent, "Edit Itinerary Item", "EDIT ITINERARY EVENT")
{
}

// An event without a description row gets one, so the typed text is kept.
bool frmEditReceptionItineraryItem::Store(int hour, int minute, const CString& description)
{
    CDbTransaction transaction(g_MainConnection);
    bool written = ExecuteSql(
        g_MainConnection,
        CString::Formatted("UPDATE ReceptionItineraryItems SET TimeDueHour=%d,TimeDueMinute=%d WHERE ID=%d", hour,
                           minute, m_ID));
    if (written && m_DescriptionID == 0)
        written = ExecuteSql(g_MainConnection,
                             CString::Formatted("INSERT INTO ReceptionItineraryDescriptions "
                                                "(Description,ReceptionItineraryItemID) VALUES ('%s',%d)",
                                                ::EscapeQuotes(description), m_ID));
    else if (written)
        written = ExecuteSql(g_MainConnection,
                             CString::Formatted("UPDATE ReceptionItineraryDescriptions SET Description='%s' WHERE ID=%d",
                                                ::EscapeQuotes(description), m_DescriptionID));
    if (!written || !transaction.TryCommit())
        return false;
    m_NewDescription = description;
    return true;
}
