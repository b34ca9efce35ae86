#include "seating/CSeatingGuest.h"

#include "plan/catering/CMainMealOptions.h"
#include "data/DatabaseRoutines.h"

void CSeatingGuest::SetFields(int id, const CString& firstName, const CString& lastName, int mealOption)
{
    m_ID = id;
    m_FirstName = firstName;
    m_LastName = lastName;
    m_MealOption = mealOption;
}

CSeatingFamily::CGroups CSeatingFamily::ReadGroups(const CMainMealOptions& options)
{
    CGroups groups;
    try {
        CDbRecordset rs;
        rs.Open(g_MainConnection,
                "SELECT ID, FamilyID, FirstName, LastName FROM Guests WHERE SeatingRequired='Yes' AND "
                "InvitationStatus<>'Declined' ORDER BY ID");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CSeatingGuest guest;
            int id = ReadFieldInt(rs, "ID");
            guest.SetFields(id, ReadFieldString(rs, "FirstName"), ReadFieldString(rs, "LastName"),
                            options.OptionOf(id));
            groups[ReadFieldInt(rs, "FamilyID")].push_back(guest);
        }
    } catch (const CDbError&) {
        // The guests read so far stay.
    }
    return groups;
}

void CSeatingFamily::SetGuests(int familyId, const CString& familyName, const std::vector<CSeatingGuest>& guests)
{
    m_ID = familyId;
    m_FamilyName = familyName;
    for (const CSeatingGuest& guest : guests) {
        if (m_GuestCount < m_Guests.GetSize())
            m_Guests[m_GuestCount] = guest;
        else
            m_Guests.Add(guest);
        ++m_GuestCount;
    }
}
