#pragma once
// What follows a guest's edit in the tables that keep the guest's place or
// name beside its id: a declined guest leaves the seating plan and the
// wedding party, a guest no longer to be seated leaves the plan, a renamed
// guest is renamed in the seats, the diets and the party places.
//
// Ask* looks the places up (CGuestPlaceFinder) and asks the user; nothing
// is written. So an edit asks everything first, and the plan's guest
// editing routines then remove what the answers agreed to and rename the
// copies, with the guest's row, in one change.

#include "plan/guests/CGuestPlaces.h"

#include "platform/text/CString.h"

class CGuestChangeSteps {
public:
    // The question for declining a guest with these places; empty when the
    // guest holds none.
    static CString DeclineQuestion(const CGuestPlaces& places);
    static const char* UnseatQuestion();

    // True when the edit may go on; places then holds what to remove (none
    // when nothing was found). False when the user answered anything but Yes.
    static bool AskDeclinedRemovals(int guestId, CGuestPlaces& places);
    static bool AskUnseating(int guestId, CGuestPlaces& places);

private:
    static bool Confirm(const CString& question);
};

// One edit's removals: asked first, written later with the edit (the plan's
// guest editing routines take Places()). The popups that edit a guest hold one.
class CGuestEditRemovals {
public:
    // Asked when the new status is "Declined"; false when the user said No.
    bool AskDecline(int guestId);
    // Asked when the seating box is unticked; a seat the decline already
    // takes is not asked about again. False when the user said No.
    bool AskUnseat(int guestId);
    void Clear() { m_Places = CGuestPlaces(); }
    const CGuestPlaces& Places() const { return m_Places; }

private:
    CGuestPlaces m_Places;
};
