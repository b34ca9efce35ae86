/*
 * Holds one family and its guests in a growable array whose first m_GuestCount entries are live.
 * Guests arrive three ways: loaded by the family's ID, appended from the row the current recordset
 * stands on, or built from just-inserted values plus the family's stored address. Each way goes
 * through NextGuestEntry, which makes room and clears the slot, and raises the count afterwards.
 */
#include "plan/guests/CFamilyRecord.h"

#include "data/DatabaseRoutines.h"

namespace {
// Room made before any guest is added.
constexpr int INITIAL_GUEST_ROOM = 10;
// Growth when the array is full: for example, an 11th guest grows 10 entries to 30, which is the
// count of 10 plus 20.
constexpr int GUEST_ROOM_STEP = 20;
}

CFamilyRecord::CFamilyRecord()
{
    m_Guests.SetSize(INITIAL_GUEST_ROOM);
}

CGuestRecord& CFamilyRecord::NextGuestEntry()
{
    // The array grows only when the count reaches its size.
    if (m_Guests.GetSize() <= m_GuestCount)
        m_Guests.SetSize(m_GuestCount + GUEST_ROOM_STEP);
    // Clears what a guest held in this slot before, for example after the record was reused for
    // another family.
    m_Guests[m_GuestCount] = CGuestRecord();
    return m_Guests[m_GuestCount];
}

void CFamilyRecord::SetFieldsAndLoadGuests(int id, const CString& familyName, const CString& address1,
                                           const CString& address2, const CString& address3,
                                           const CString& county, const CString& postcode, const CString& phone,
                                           const CString& myNotes)
{
    // The fields are set before the query, so they survive a failed guest read.
    SetFields(id, familyName, address1, address2, address3, county, postcode, phone, myNotes);

    // In the order they were added.
    CDbRecordsetPtr recordset = CreateRecordset();
    // ORDER BY ID lists the guests in order of ID.
    OpenRecordset(recordset, "SELECT * FROM Guests WHERE FamilyID=? ORDER BY ID", {id});
    try {
        for (; !recordset->IsEOF(); recordset->MoveNext()) {
            // AddGuestFromCurrentRow reads through the current recordset, so it is set for each
            // row.
            SetCurrentRecordset(recordset);
            AddGuestFromCurrentRow();
        }
    } catch (const CDbError&) {
        // The guests read so far stay; the rest come with the next load.
    }
    recordset->Close();
}

void CFamilyRecord::SetFields(int id, const CString& familyName, const CString& address1, const CString& address2,
                              const CString& address3, const CString& county, const CString& postcode,
                              const CString& phone, const CString& myNotes)
{
    // The six address values are wrapped into a CAddress, so both overloads store through one
    // path.
    SetFields(id, familyName, CAddress{address1, address2, address3, county, postcode, phone}, myNotes);
}

void CFamilyRecord::SetFields(int id, const CString& familyName, const CAddress& address, const CString& myNotes)
{
    m_ID = id;
    m_FamilyName = familyName;
    Address() = address;
    m_MyNotes = myNotes;
}

void CFamilyRecord::AddGuestFromCurrentRow()
{
    // The count rises only after the read returns, so a read that throws leaves the count
    // unchanged and the slot spare.
    NextGuestEntry().ReadFromCurrentRow();
    ++m_GuestCount;
}

void CFamilyRecord::AddGuest(int id, const CString& title, const CString& firstName, const CString& middleNames,
                             const CString& lastName, const CString& child, const CString& invitationStatus,
                             const CString& service, const CString& reception, const CString& eveningReception,
                             const CString& seatingRequired, const CString& email, const CString& vegetarian,
                             const CString& specialDietaryRequirements, const CString& birthdayDay,
                             const CString& birthdayMonth)
{
    // These stay empty when the family's row is missing or cannot be read.
    CString address1, address2, address3, county, postcode, phone, bride, groom;
    CDbRecordsetPtr recordset = CreateRecordset();
    // The family's row is read from the plan rather than from this record, because bride and groom
    // are not held here.
    OpenRecordset(recordset, "SELECT * FROM Families WHERE ID=?", {m_ID});
    try {
        if (!recordset->IsEOF()) {
            SetCurrentRecordset(recordset);
            address1 = ReadFieldString("Address1");
            address2 = ReadFieldString("Address2");
            address3 = ReadFieldString("Address3");
            county = ReadFieldString("County");
            postcode = ReadFieldString("Postcode");
            phone = ReadFieldString("Phone");
            bride = ReadFieldString("Bride");
            groom = ReadFieldString("Groom");
        }
    } catch (const CDbError&) {
        // The guest is added all the same, without the family's address.
    }
    recordset->Close();

    // The guest is appended even when the family read failed.
    NextGuestEntry().SetFields(id, title, firstName, middleNames, lastName, address1, address2, address3, county,
                               postcode, phone, child, 0, 0, bride, groom, invitationStatus, service, reception,
                               eveningReception, seatingRequired, CString(), email, vegetarian,
                               specialDietaryRequirements, birthdayDay, birthdayMonth);
    ++m_GuestCount;
}
