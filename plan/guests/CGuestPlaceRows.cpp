/*
 * Keeps the rows that copy a guest's place or name in step with a change to that guest. Remove
 * deletes the seat and party rows that the places say exist, and Rename writes the new "First
 * Last" into every copy. Both write through the connection the caller passes in.
 */
#include "plan/guests/CGuestPlaceRows.h"

#include "platform/text/CString.h"

void CGuestPlaceRows::Remove(CDbConnection& plan, int guestId, const CGuestPlaces& places)
{
    if (places.m_Seated)
        plan.Execute("DELETE FROM SeatingPlanSeats WHERE GuestID=?", {guestId});
    if (places.m_InParty) {
        // Both sides, whichever held the place.
        plan.Execute("DELETE FROM WeddingPartyBrideGuests WHERE GuestID=?", {guestId});
        plan.Execute("DELETE FROM WeddingPartyGroomGuests WHERE GuestID=?", {guestId});
    }
}

void CGuestPlaceRows::Rename(CDbConnection& plan, int guestId, const CString& oldFirstName,
                             const CString& oldLastName, const CString& firstName, const CString& lastName)
{
    if (firstName == oldFirstName && lastName == oldLastName)
        return;
    // Example: first "Ann" and last "Lee" give "Ann Lee". The same text goes into the seat, diet
    // and both party title columns; a table with no row for the guest is left unchanged by its
    // update.
    const CString name = firstName + " " + lastName;
    const char* statements[] = {
        "UPDATE SeatingPlanSeats Set GuestName=? WHERE GuestID=?",
        "UPDATE DietGuests Set GuestName=? WHERE GuestID=?",
        "UPDATE WeddingPartyBrideGuests Set WeddingPartyGuestTitle=? WHERE GuestID=?",
        "UPDATE WeddingPartyGroomGuests Set WeddingPartyGuestTitle=? WHERE GuestID=?",
    };
    for (const char* statement : statements)
        plan.Execute(statement, {name, guestId});
}
