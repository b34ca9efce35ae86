#pragma once
// One Families row in memory with its guests, stored values only (what the
// guest list shows of it is the screen's, kept by id). The guests are the first
// m_GuestCount entries of m_Guests, in the order they were added; the
// entries past the count are spare room.

#include "plan/CAddress.h"
#include "plan/guests/CGuestRecord.h"

#include "platform/text/CArray.h"

#include <cstdint>

class CFamilyRecord : public CAddress {
public:
    CFamilyRecord();

    // Fills the family's fields and loads its guests. The fields survive a failed read; the guests read so far stay.
    void SetFieldsAndLoadGuests(int id, const CString& familyName, const CString& address1,
                                const CString& address2, const CString& address3, const CString& county,
                                const CString& postcode, const CString& phone, const CString& myNotes);
    // The family's fields only, its guests as they are.
    void SetFields(int id, const CString& familyName, const CAddress& address, const CString& myNotes);
    void SetFields(int id, const CString& familyName, const CString& address1, const CString& address2,
                   const CString& address3, const CString& county, const CString& postcode, const CString& phone,
                   const CString& myNotes);
    // Appends the guest of the current row of the current recordset.
    void AddGuestFromCurrentRow();
    // Appends a guest just inserted for this family. The address, phone,
    // bride and groom come from the family's row as stored (empty when it
    // cannot be read); no table, no seat, no notes.
    void AddGuest(int id, const CString& title, const CString& firstName, const CString& middleNames,
                  const CString& lastName, const CString& child, const CString& invitationStatus,
                  const CString& service, const CString& reception, const CString& eveningReception,
                  const CString& seatingRequired, const CString& email, const CString& vegetarian,
                  const CString& specialDietaryRequirements, const CString& birthdayDay,
                  const CString& birthdayMonth);

    std::int32_t m_ID = 0;
    CString m_FamilyName;
    CString m_MyNotes;
    std::int32_t m_GuestCount = 0;
    CArray<CGuestRecord> m_Guests;

private:
    // The entry at m_GuestCount, made room for first.
    CGuestRecord& NextGuestEntry();
};
