/*
 * Saves an edited guest as one plan change under a CWritingRoutine, where the order of steps
 * matters. The guest's current item name is read before the row changes. Then the given-up places
 * are removed and the row and the name copies are written. Only then do FollowRename and Write
 * run, since FollowRename looks up the guest's new name from the stored row. A failure at any step
 * rolls the whole edit back.
 */
#include "plan/guests/CGuestEditing.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/guests/CGuestPlaceRows.h"

bool CGuestEditing::EditFamilyGuest(int familyId, const CGuestRecord& g, const CGuestPlaces& removals,
                                    const CString& oldFirstName, const CString& oldLastName,
                                    const CBirthdayDate& birthday)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // This must come before the UPDATE; read afterwards, it would already be the new name, and
        // FollowRename would do nothing.
        const CString birthdayItem = CBirthdayItem::ItemNameOfGuest(plan, g.m_ID);
        CGuestPlaceRows::Remove(plan, g.m_ID, removals);
        // FamilyID in the WHERE means an ID that belongs to another family updates no row.
        plan.Execute("UPDATE Guests SET Title=?, FirstName=?, MiddleNames=?, LastName=?, Child=?, "
                     "InvitationStatus=?, Service=?, Reception=?, EveningReception=?, SeatingRequired=?, "
                     "Email=?, Vegetarian=?, SpecialDietaryRequirements=?, BirthdayDay=?, BirthdayMonth=? "
                     "WHERE FamilyID=? AND ID=?",
                     {g.m_Title, g.m_FirstName, g.m_MiddleNames, g.m_LastName, g.m_Child, g.m_InvitationStatus,
                      g.m_Service, g.m_Reception, g.m_EveningReception, g.m_SeatingRequired, g.m_Email,
                      g.m_Vegetarian, g.m_SpecialDietaryRequirements, g.m_BirthdayDay, g.m_BirthdayMonth, familyId,
                      g.m_ID});
        // Both the old and new names are passed, so the copies stored beside the id can be matched
        // and replaced.
        CGuestPlaceRows::Rename(plan, g.m_ID, oldFirstName, oldLastName, g.m_FirstName, g.m_LastName);
        // The guest's stored row already carries the new name here.
        CBirthdayItem::FollowRename(plan, g.m_ID, birthdayItem);
        // For example, after a rename with a birthday, FollowRename moves the item and Write then
        // rewrites its date and reminders. With a day or month of 0, the item is only renamed.
        CBirthdayItem::Write(plan, g.m_FirstName, g.m_LastName, birthday);
    });
}

bool CGuestEditing::EditUngroupedGuest(const CGuestRecord& g, const CGuestPlaces& removals,
                                       const CString& oldFirstName, const CString& oldLastName,
                                       const CBirthdayDate& birthday)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        const CString birthdayItem = CBirthdayItem::ItemNameOfGuest(plan, g.m_ID);
        // The copies are renamed before the row is written, as the wizard
        // always has.
        CGuestPlaceRows::Remove(plan, g.m_ID, removals);
        CGuestPlaceRows::Rename(plan, g.m_ID, oldFirstName, oldLastName, g.m_FirstName, g.m_LastName);
        plan.Execute("UPDATE Guests SET Title=?,FirstName=?,MiddleNames=?,LastName=?,Address1=?,Address2=?,"
                     "Address3=?,County=?,Postcode=?,Phone=?,Child=?,Bride=?,Groom=?,InvitationStatus=?,Service=?,"
                     "Reception=?,EveningReception=?,SeatingRequired=?,Email=?,Vegetarian=?,"
                     "SpecialDietaryRequirements=?, BirthdayDay=?,BirthdayMonth=? WHERE ID = ?",
                     {g.m_Title, g.m_FirstName, g.m_MiddleNames, g.m_LastName, g.m_Address1, g.m_Address2,
                      g.m_Address3, g.m_County, g.m_Postcode, g.m_Phone, g.m_Child, "", "", g.m_InvitationStatus,
                      g.m_Service, g.m_Reception, g.m_EveningReception, g.m_SeatingRequired, g.m_Email,
                      g.m_Vegetarian, g.m_SpecialDietaryRequirements, g.m_BirthdayDay, g.m_BirthdayMonth, g.m_ID});
        // The guest's row now holds the new name that FollowRename looks up.
        CBirthdayItem::FollowRename(plan, g.m_ID, birthdayItem);
        // A birthday reaches the check list from either way of editing a guest.
        CBirthdayItem::Write(plan, g.m_FirstName, g.m_LastName, birthday);
    });
}

bool CGuestEditing::SetInvitationStatus(int guestId, const CString& status)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Only the status changes, so no place, name or birthday step is needed.
        plan.Execute("UPDATE Guests SET InvitationStatus=? WHERE ID=?", {status, guestId});
    });
}
