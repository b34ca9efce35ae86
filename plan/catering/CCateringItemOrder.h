#pragma once
// The order of the catering list: an item taken out with the rest numbered
// afresh, and an item moved past its neighbour. Each is one change that
// reads the list's order as stored.

class CCateringItemOrder {
public:
    // Removes the item and numbers the rest 0, 1, 2... in their stored
    // order. True once committed; false with the plan unchanged.
    static bool Remove(int itemId);
    // Moves the item up (step -1) or down (+1) past the neighbour the list
    // showed beside it. True once committed; false with the plan unchanged
    // (also when either item is gone or the two no longer stand together).
    static bool Move(int itemId, int neighbourId, int step);
};
