/*
 * Removes one guest or a whole family together with the rows that name them, each inside one
 * RunPlanChange under a CWritingRoutine. It also answers the count queries the confirmation uses.
 * RemoveGuestRows clears the seat, diet and party rows and hands the guest's costs back to payer
 * 0. Birthday item names are taken before any guest row is deleted, and each item is removed
 * afterwards only when unclaimed.
 */
#include "plan/guests/CGuestRemoval.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/guests/CBirthdayItem.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

#include <vector>

namespace {

// The rows that belong to one guest, removed with the guest.
const char* const GUEST_DEPENDANTS[] = {
    "DELETE FROM SeatingPlanSeats WHERE GuestID=?",
    "DELETE FROM DietGuests WHERE GuestID=?",
    "DELETE FROM WeddingPartyBrideGuests WHERE GuestID=?",
    "DELETE FROM WeddingPartyGroomGuests WHERE GuestID=?",
};

// Payer 0 is the main payer: what a cost has when nobody else pays.
const char* const RELEASE_COSTS = "UPDATE Costs SET PayerID=0 WHERE PayerID=?";

int CountOf(const char* sql, int id)
{
    try {
        CDbRecordset row;
        row.Open(g_MainConnection, sql, {id});
        // An empty result counts as 0. A CDbError is reported through ReportDatabaseError and also
        // gives 0.
        return row.IsEOF() ? 0 : static_cast<int>(row.GetField("n").AsInteger());
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

void RemoveGuestRows(CDbConnection& plan, int guestId)
{
    for (const char* sql : GUEST_DEPENDANTS)
        plan.Execute(sql, {guestId});
    plan.Execute(RELEASE_COSTS, {guestId});
}

} // namespace

bool CGuestRemoval::IsSeated(int guestId)
{
    return CountOf("SELECT count(*) AS n FROM SeatingPlanSeats WHERE GuestID=?", guestId) > 0;
}

int CGuestRemoval::CountPaidCosts(int guestId)
{
    return CountOf("SELECT count(*) AS n FROM Costs WHERE PayerID=?", guestId);
}

int CGuestRemoval::CountFamilyPaidCosts(int familyId)
{
    return CountOf("SELECT count(*) AS n FROM Costs WHERE PayerID IN (SELECT ID FROM Guests WHERE FamilyID=?)",
                   familyId);
}

bool CGuestRemoval::RemoveGuest(int guestId)
{
    const CWritingRoutine routine;
    return RunPlanChange([guestId](CDbConnection& plan) {
        // The birthday item's name is taken first, while the Guests row for this id still exists.
        const CString birthdayItem = CBirthdayItem::ItemNameOfGuest(plan, guestId);
        plan.Execute("DELETE FROM Guests WHERE ID=?", {guestId});
        RemoveGuestRows(plan, guestId);
        CBirthdayItem::RemoveUnclaimed(plan, birthdayItem);
    });
}

bool CGuestRemoval::RemoveFamily(int familyId)
{
    const CWritingRoutine routine;
    return RunPlanChange([familyId](CDbConnection& plan) {
        std::vector<int> guests;
        CDbRecordset rows;
        std::vector<CString> birthdayItems;
        rows.Open(plan, "SELECT ID, FirstName, LastName FROM Guests WHERE FamilyID=?", {familyId});
        // The ids and birthday item names are all collected, and the recordset is closed, before
        // any delete runs, so no row is removed while the recordset is still reading the table.
        for (; !rows.IsEOF(); rows.MoveNext()) {
            guests.push_back(static_cast<int>(rows.GetField("ID").AsInteger()));
            birthdayItems.push_back(
                CBirthdayItem::ItemName(rows.GetField("FirstName").AsText(), rows.GetField("LastName").AsText()));
        }
        rows.Close();
        for (int id : guests)
            RemoveGuestRows(plan, id);
        // The Guests rows and then the family row are deleted only after every member's dependent
        // rows and costs are cleared.
        plan.Execute("DELETE FROM Guests WHERE FamilyID=?", {familyId});
        plan.Execute("DELETE FROM Families WHERE ID=?", {familyId});
        for (const CString& item : birthdayItems)
            CBirthdayItem::RemoveUnclaimed(plan, item);
    });
}
