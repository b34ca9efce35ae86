#include "plan/catering/CCateringGuests.h"

#include "data/DatabaseRoutines.h"

bool CCateringGuests::Load(CDbConnection& connection)
{
    m_Guests.clear();
    m_Loaded = false;
    try {
        // Three values a guest: a plan of thousands of guests is read on
        // every switch to the screen. The name is made only for guests at
        // a reception and is never empty there (", " stands in it).
        CDbRecordset rs;
        rs.Open(connection, "SELECT ID, (InvitationStatus = 'Declined' COLLATE BINARY) AS Declined, "
                            "CASE WHEN Reception='Yes' OR EveningReception='Yes' "
                            "THEN ifnull(LastName, '') || ', ' || ifnull(FirstName, '') END AS Name FROM Guests");
        m_Guests.reserve(static_cast<size_t>(rs.GetRecordCount()));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CGuest& guest = m_Guests[ReadFieldInt(rs, "ID")];
            guest.m_Declined = ReadFieldInt(rs, "Declined") != 0;
            guest.m_Name = ReadFieldString(rs, "Name");
            guest.m_AtReception = !guest.m_Name.IsEmpty();
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        m_Guests.clear();
        return false;
    }
    m_Loaded = true;
    return true;
}

bool CCateringGuests::Stays(int guestId) const
{
    if (!m_Loaded)
        return true;
    auto found = m_Guests.find(guestId);
    return found != m_Guests.end() && !found->second.m_Declined;
}

const CString* CCateringGuests::ReceptionName(int guestId) const
{
    auto found = m_Guests.find(guestId);
    return found != m_Guests.end() && found->second.m_AtReception ? &found->second.m_Name : nullptr;
}
