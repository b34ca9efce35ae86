/*
 * Builds the guest panel's family groups. ReadGroups reads every guest to be seated in one call,
 * gives each its main meal option and groups them by family ID, keeping the order the read
 * returned. SetGuests then copies one group into a family record.
 */
#include "seating/CSeatingGuest.h"

#include "plan/catering/CMainMealOptions.h"
#include "plan/guests/CGuestReads.h"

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
    std::vector<CSeatingGuestRow> rows;
    CGuestReads::ToBeSeated(rows); // the guests read before a failure stay
    for (const CSeatingGuestRow& row : rows) {
        CSeatingGuest guest;
        guest.SetFields(row.m_ID, row.m_FirstName, row.m_LastName, options.OptionOf(row.m_ID));
        groups[row.m_FamilyID].push_back(guest);
    }
    return groups;
}

void CSeatingFamily::SetGuests(int familyId, const CString& familyName, const std::vector<CSeatingGuest>& guests)
{
    m_ID = familyId;
    m_FamilyName = familyName;
    for (const CSeatingGuest& guest : guests) {
        // Slots below the array's size are overwritten before any are added, so a reused record's
        // first m_GuestCount places hold only these guests.
        if (m_GuestCount < m_Guests.GetSize())
            m_Guests[m_GuestCount] = guest;
        else
            m_Guests.Add(guest);
        ++m_GuestCount;
    }
}
