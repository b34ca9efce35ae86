/*
 * Fills one reception itinerary event from its own values plus the rows that the
 * ReceptionItineraryDescriptions table holds for its ID. It then takes the event's name from the
 * first description, and formats the due time in two ways.
 */
#include "ceremony/CReceptionItineraryItem.h"

#include "data/DatabaseRoutines.h"

void CReceptionItineraryItem::SetFields(int id, int hour, int minute, const CString& notes)
{
    m_ID = id;
    m_TimeDueHour = hour;
    m_TimeDueMinute = minute;
    m_MyNotes = notes;
    m_Selected = false;
    // Resets the list to a single empty entry, so First() works even when the query returns no
    // row. The first row read overwrites this entry in place.
    m_Descriptions.assign(1, CReceptionItineraryDescription());
    m_DescriptionCount = 0;
    CDbRecordsetPtr rows;
    OpenRecordset(rows, CString::Formatted(
                            "SELECT * FROM ReceptionItineraryDescriptions WHERE ReceptionItineraryItemID=%d", id));
    SetCurrentRecordset(rows);
    for (; rows && !rows->IsEOF(); rows->MoveNext()) {
        // The vector grows only past the reused first slot.
        if (m_DescriptionCount >= static_cast<int>(m_Descriptions.size()))
            m_Descriptions.emplace_back();
        m_Descriptions[static_cast<size_t>(m_DescriptionCount)].SetFields(
            ReadFieldInt("ID"), ReadFieldString("Description"), ReadFieldString("MyNotes"));
        ++m_DescriptionCount;
    }
    // The event is named by its description's first line.
    const CString& text = First().m_Description;
    // A description without CR LF names the event whole. "Toast\r\nSpeech" gives the name "Toast".
    const int end = text.Find("\r\n");
    m_Name = end < 0 ? text : text.Left(end);
}

CString CReceptionItineraryItem::ScreenTime() const
{
    return CString::Formatted(" %02d:%02d", m_TimeDueHour, m_TimeDueMinute);
}

CString CReceptionItineraryItem::PrintTime() const
{
    return CString::Formatted("%d:%02d", m_TimeDueHour, m_TimeDueMinute);
}
