#pragma once
// The guests and families as the other subsystems read them: the budget's
// payers, catering's reception guests, the seating plan's guests and
// families and the dietary needs its sheets print. Each routine returns
// the stored values only; what a screen makes of them stays in the screen.

#include "plan/guests/CGuestRecord.h"

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <vector>

struct CGuestName {
    int m_ID = 0;
    CString m_FirstName;
    CString m_LastName;
};

struct CFamilyName {
    int m_ID = 0;
    CString m_FamilyName;
};

struct CSeatingGuestRow {
    int m_ID = 0;
    int m_FamilyID = 0; // 0: no family
    CString m_FirstName;
    CString m_LastName;
};

class CGuestReads {
public:
    // Every guest's name in the order stored. False when they could not
    // all be read (the names read before stay).
    static bool Names(std::vector<CGuestName>& guests);
    // The guests of each family, the families by name, then the guests of
    // no family: the order the budget's payer list shows. A failed read
    // leaves out the guests it could not read.
    static std::vector<CGuestName> NamesByFamily();
    // The families by name; false when a read failed (those read before stay).
    static bool FamilyNames(std::vector<CFamilyName>& families);
    // Every guest coming to the reception or the evening reception, by last
    // and then first name, appended to the list; none when the read failed.
    static void ReceptionGuests(CArray<CGuestRecord>& guests);
    // Every guest to be seated at the reception who has not declined, in
    // the order added; false when a read failed (those read before stay).
    static bool ToBeSeated(std::vector<CSeatingGuestRow>& guests);
    // The guest's special dietary requirements; false when there is no such
    // guest or the read failed (logged).
    static bool SpecialDietaryRequirements(int guestId, CString& text);
};
