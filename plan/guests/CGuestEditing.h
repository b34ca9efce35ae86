#pragma once
// Saving an edited guest: the places the user agreed to give up, the
// guest's row, the copies of its name beside its id, and its birthday's
// check-list item (renamed with the guest), as one change. Each returns true once committed; false
// with the plan unchanged and the failure written to the debug log.

#include "plan/guests/CBirthdayItem.h"
#include "plan/guests/CGuestPlaces.h"
#include "plan/guests/CGuestRecord.h"

class CGuestEditing {
public:
    // A family's guest (the edit-guest popup): names, title, attendance,
    // e-mail, diet and birthday texts; the row must be the family's.
    static bool EditFamilyGuest(int familyId, const CGuestRecord& guest, const CGuestPlaces& removals,
                                const CString& oldFirstName, const CString& oldLastName,
                                const CBirthdayDate& birthday);
    // A guest of no family (the edit wizard): also address and phone; bride
    // and groom are cleared.
    static bool EditUngroupedGuest(const CGuestRecord& guest, const CGuestPlaces& removals,
                                   const CString& oldFirstName, const CString& oldLastName,
                                   const CBirthdayDate& birthday);
    // The invitation status alone, stored at once from the list.
    static bool SetInvitationStatus(int guestId, const CString& status);
};
