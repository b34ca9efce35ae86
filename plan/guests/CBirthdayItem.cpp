/*
 * Keeps a guest's birthday check-list item in step with the guest. Write creates or rewrites the
 * item found by its whole name. FollowRename carries the program's own item to the guest's new
 * name, and RemoveUnclaimed drops it once no guest goes by the name. Every step runs on the
 * connection passed in, so it joins the caller's change. Exists and Claimed are the shared probes,
 * and OWN_ITEM limits renames and deletes to rows marked IsBirthday 'Yes'.
 */
#include "plan/guests/CBirthdayItem.h"

#include "data/BirthdayRollOver.h"
#include "platform/db/CDbRecordset.h"

namespace {

const char* const BIRTHDAY_DESCRIPTION =
    "Have you bought a card and present? Don't forget to post the card at least two days ahead of time";

// The program's own items of this name, compared as writing the item finds it.
const char* const OWN_ITEM = "ItemName=? AND IsBirthday='Yes'";

// True as soon as the query yields a first row; the recordset is opened only for that test.
bool Exists(CDbConnection& plan, const std::string& sql, const CDbParams& params)
{
    CDbRecordset row;
    row.Open(plan, sql, params);
    return !row.IsEOF();
}

// Whether a guest other than the one given goes by the item's name, in any
// case, as writing the item finds it.
bool Claimed(CDbConnection& plan, const CString& itemName, int exceptGuestId)
{
    // The guest's name is built in SQL the same way ItemName builds it, with a null part read as
    // empty. So a guest "Ann" with no last name matches "Birthday of Ann " with its trailing
    // space. Leaving out exceptGuestId keeps the guest being renamed from claiming its own old
    // name.
    return Exists(plan,
                  "SELECT ID FROM Guests WHERE ID<>? AND "
                  "'Birthday of ' || ifnull(FirstName, '') || ' ' || ifnull(LastName, '') = ? COLLATE NOCASE",
                  {exceptGuestId, itemName});
}

} // namespace

void CBirthdayItem::Write(CDbConnection& plan, const CString& firstName, const CString& lastName,
                          const CBirthdayDate& birthday)
{
    // A day or month of 0 writes nothing, and any existing item is left as it is.
    if (!birthday.IsDate())
        return;
    const CString itemName = ItemName(firstName, lastName);
    // The lookup is by name alone, not by IsBirthday, so a task the couple wrote under this name
    // is taken over and marked as a birthday.
    const bool exists = Exists(plan, "SELECT ID FROM CheckListItems WHERE ItemName=?", {itemName});
    int year = NextBirthdayYear(birthday.m_Day, birthday.m_Month);
    if (exists) {
        // Rewriting reopens the item and resets every Reminded flag, so an item completed for last
        // year's birthday comes back for the next one.
        plan.Execute("UPDATE CheckListItems SET Description=?, DateDueYear=?, DateDueMonth=?, DateDueDay=?, "
                     "CompletedStatus=0, Reminder1=7, Reminder1Reminded='No', Reminder2=2, Reminder2Reminded='No', "
                     "Reminder3=0, Reminder3Reminded='No', IsBirthday='Yes' WHERE ItemName=?",
                     {BIRTHDAY_DESCRIPTION, year, birthday.m_Month, birthday.m_Day, itemName});
        return;
    }
    // The insert uses the same values as the update, so both paths leave the same row.
    plan.Execute("INSERT INTO CheckListItems (ItemName, Description, DateDueYear, DateDueMonth, DateDueDay, "
                 "CompletedStatus, Reminder1, Reminder1Reminded, Reminder2, Reminder2Reminded, Reminder3, "
                 "Reminder3Reminded, IsBirthday) VALUES(?, ?, ?, ?, ?, 0, 7, 'No', 2, 'No', 0, 'No', 'Yes')",
                 {itemName, BIRTHDAY_DESCRIPTION, year, birthday.m_Month, birthday.m_Day});
}

CString CBirthdayItem::ItemName(const CString& firstName, const CString& lastName)
{
    // For example, "Jane" and "Smith" give "Birthday of Jane Smith"; Claimed rebuilds exactly this
    // form in SQL.
    return CString::Formatted("Birthday of %s %s", firstName, lastName);
}

CString CBirthdayItem::ItemNameOfGuest(CDbConnection& plan, int guestId)
{
    CDbRecordset row;
    row.Open(plan, "SELECT FirstName, LastName FROM Guests WHERE ID=?", {guestId});
    // An empty result tells FollowRename there is nothing to follow.
    if (row.IsEOF())
        return CString();
    return ItemName(row.GetField("FirstName").AsText(), row.GetField("LastName").AsText());
}

void CBirthdayItem::FollowRename(CDbConnection& plan, int guestId, const CString& oldItemName)
{
    // This is read after the guest's row was written, so it is the new name.
    const CString itemName = ItemNameOfGuest(plan, guestId);
    // Case counts, as in the other copies of the guest's name.
    if (oldItemName.IsEmpty() || itemName.IsEmpty() || itemName == oldItemName)
        return;
    // The existence test and the delete share this text, so both touch only IsBirthday 'Yes' rows
    // of the old name.
    const std::string own = std::string("FROM CheckListItems WHERE ") + OWN_ITEM;
    // Stop when the program made no item under the old name, or when another guest still goes by
    // it and the item stays theirs.
    if (!Exists(plan, "SELECT ID " + own, {oldItemName}) || Claimed(plan, oldItemName, guestId))
        return;
    // An item of the new name, the couple's or another guest's, is the one
    // writing the birthday will find.
    if (Exists(plan, "SELECT ID FROM CheckListItems WHERE ItemName=? AND NOT (" + std::string(OWN_ITEM) + ")",
               {itemName, oldItemName})) {
        // The second parameter fills OWN_ITEM's placeholder, so the old item itself never counted;
        // another row already holds the new name, so the old item is dropped and the caller's
        // Write rewrites the one that remains.
        plan.Execute("DELETE " + own, {oldItemName});
        return;
    }
    // For example, Jane Smith renamed Jane Jones: "Birthday of Jane Smith" becomes "Birthday of
    // Jane Jones" and keeps its completion and reminder state.
    plan.Execute("UPDATE CheckListItems SET ItemName=? WHERE " + std::string(OWN_ITEM), {itemName, oldItemName});
}

void CBirthdayItem::RemoveUnclaimed(CDbConnection& plan, const CString& itemName)
{
    // An empty name has nothing to remove, and a remaining guest under the name keeps the item.
    if (itemName.IsEmpty() || Claimed(plan, itemName, 0))
        return;
    // Only the program's own items go; a task the couple wrote under the name stays.
    plan.Execute(std::string("DELETE FROM CheckListItems WHERE ") + OWN_ITEM, {itemName});
}
