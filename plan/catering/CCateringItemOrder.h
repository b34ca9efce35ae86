#pragma once
// The order of the catering list: an item taken out with the rest numbered
// afresh, and an item moved past its neighbour. Each is one change.

#include <vector>

class CCateringItemOrder {
public:
    // shown: the item ids as the list shows them. Removes the item at index
    // and numbers the rest 0, 1, 2... True once committed; false with the
    // plan unchanged.
    static bool Remove(const std::vector<int>& shown, int index);
    // Moves the item at index to other, its neighbour. True once committed;
    // false with the plan unchanged (also when either item is gone).
    static bool Move(const std::vector<int>& shown, int index, int other);
};
