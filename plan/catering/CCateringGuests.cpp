#include "plan/catering/CCateringGuests.h"

#include "data/DatabaseRoutines.h"

bool CCateringGuests::Load(CDbConnection& connection)
{
    m_Guests.clear();
    m_Loaded = false;
    try {
        CDbRecordset rs;
        rs.Open(connection, "SELECT ID, FirstName, LastName, InvitationStatus, "
                            "(Reception='Yes' OR EveningReception='Yes') AS AtReception FROM Guests");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CGuest& guest = m_Guests[ReadFieldInt(rs, "ID")];
            guest.m_Declined = ReadFieldString(rs, "InvitationStatus") == "Declined";
            guest.m_AtReception = ReadFieldInt(rs, "AtReception") != 0;
            if (guest.m_AtReception)
                guest.m_Name =
                    CString::Formatted("%s, %s", ReadFieldString(rs, "LastName"), ReadFieldString(rs, "FirstName"));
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
