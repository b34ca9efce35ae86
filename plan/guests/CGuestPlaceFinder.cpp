/*
 * Tells whether a guest holds a seat or a wedding-party place by checking whether any row of those
 * tables carries the guest's id. Find combines the seat check with the bride's and groom's party
 * tables.
 */
#include "plan/guests/CGuestPlaceFinder.h"

#include "data/DatabaseRoutines.h"

namespace {

bool HasRow(const char* sql, int guestId)
{
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, sql, {guestId});
    return !rows->IsEOF();
}

} // namespace

CGuestPlaces CGuestPlaceFinder::Find(int guestId)
{
    CGuestPlaces places;
    places.m_Seated = IsSeated(guestId);
    // The groom's table is read only when the bride's holds no row, since || stops at the first
    // true.
    places.m_InParty = HasRow("SELECT * FROM WeddingPartyBrideGuests WHERE GuestID=?", guestId) ||
                       HasRow("SELECT * FROM WeddingPartyGroomGuests WHERE GuestID=?", guestId);
    return places;
}

bool CGuestPlaceFinder::IsSeated(int guestId)
{
    return HasRow("SELECT * FROM SeatingPlanSeats WHERE GuestID=?", guestId);
}
