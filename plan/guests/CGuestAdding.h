#pragma once
// Adding a guest: to a family (the add-member popup) or to the guests of no
// family (the add-guest wizard). A guest with a birthday gets its
// check-list item in the same change. The new id once committed; -1 with
// the plan unchanged and the failure written to the debug log.

#include "plan/guests/CBirthdayItem.h"
#include "plan/guests/CGuestRecord.h"

class CGuestAdding {
public:
    // The guest's names, title, attendance, e-mail, diet and birthday texts
    // are stored; the address is the family's.
    static int AddFamilyMember(int familyId, const CGuestRecord& guest, const CBirthdayDate& birthday);
    // Also the guest's own address and phone; no bride or groom.
    static int AddUngroupedGuest(const CGuestRecord& guest, const CString& weddingParty,
                                 const CBirthdayDate& birthday);
};
