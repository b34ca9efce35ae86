#pragma once
// Where a guest holds a place beside the guest list: a seat in the seating
// plan, a place in the wedding party. A failed look-up counts as nothing
// found.

#include "plan/guests/CGuestPlaces.h"

class CGuestPlaceFinder {
public:
    static CGuestPlaces Find(int guestId);
    static bool IsSeated(int guestId);
};
