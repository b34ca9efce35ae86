#include "plan/guests/CGuestPlaceRows.h"

#include "data/DatabaseRoutines.h"

void CGuestPlaceRows::Remove(CDbConnection& plan, int guestId, const CGuestPlaces& places)
{
    if (places.m_Seated)
        plan.Execute(CString::Formatted("DELETE FROM SeatingPlanSeats WHERE GuestID=%i", guestId).ToUtf8());
    if (places.m_InParty) {
        // Both sides, whichever held the place.
        plan.Execute(CString::Formatted("DELETE FROM WeddingPartyBrideGuests WHERE GuestID=%i", guestId).ToUtf8());
        plan.Execute(CString::Formatted("DELETE FROM WeddingPartyGroomGuests WHERE GuestID=%i", guestId).ToUtf8());
    }
}

void CGuestPlaceRows::Rename(CDbConnection& plan, int guestId, const CString& oldFirstName,
                             const CString& oldLastName, const CString& firstName, const CString& lastName)
{
    if (firstName == oldFirstName && lastName == oldLastName)
        return;
    CString name = EscapeQuotes(CString::Formatted("%s %s", firstName, lastName));
    const char* statements[] = {
        "UPDATE SeatingPlanSeats Set GuestName='%s' WHERE GuestID=%i",
        "UPDATE DietGuests Set GuestName='%s' WHERE GuestID=%i",
        "UPDATE WeddingPartyBrideGuests Set WeddingPartyGuestTitle='%s' WHERE GuestID=%i",
        "UPDATE WeddingPartyGroomGuests Set WeddingPartyGuestTitle='%s' WHERE GuestID=%i",
    };
    for (const char* statement : statements)
        plan.Execute(CString::Formatted(statement, name, guestId).ToUtf8());
}
