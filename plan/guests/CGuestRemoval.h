#pragma once
// Taking guests off the plan with what hangs on them: a removed guest's
// seat, diets, wedding-party places and birthday item go with the guest,
// and the costs the guest paid for go back to the main payer, so no cost is
// left naming a guest who is gone. Each removal is one change.

class CGuestRemoval {
public:
    // What the question before a removal mentions: whether the guest has a
    // seat, and how many costs the guest (or the family's guests) pay for.
    // A failed read counts as no seat and no cost.
    static bool IsSeated(int guestId);
    static int CountPaidCosts(int guestId);
    static int CountFamilyPaidCosts(int familyId);

    // True once the removal is committed; false with the plan unchanged.
    static bool RemoveGuest(int guestId);
    // The family and every guest stored in it, also any a screen does not show.
    static bool RemoveFamily(int familyId);
};
