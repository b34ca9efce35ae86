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

void CSeatingFamily::LoadGuests(int familyId, const CString& familyName, const CMainMealOptions& options)
{
    m_ID = familyId;
    m_FamilyName = familyName;
    try {
        CDbRecordset rs;
        rs.Open(g_MainConnection,
                "SELECT ID, FirstName, LastName FROM Guests WHERE FamilyID=? AND SeatingRequired='Yes' AND "
                "InvitationStatus<>'Declined' ORDER BY ID",
                {familyId});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CSeatingGuest guest;
            int id = ReadFieldInt(rs, "ID");
            guest.SetFields(id, ReadFieldString(rs, "FirstName"), ReadFieldString(rs, "LastName"),
                            options.OptionOf(id));
            if (m_GuestCount < m_Guests.GetSize())
                m_Guests[m_GuestCount] = guest;
            else
                m_Guests.Add(guest);
            ++m_GuestCount;
        }
    } catch (const CDbError&) {
        // The guests read so far stay.
    }
}
