#pragma once
// Storing a catering item from its popup: a new item goes to the end of the
// list, an edited one keeps its place. A per-head item stores its chosen
// guests and its main meal option; any other charge type clears what only
// a per-head item holds.

#include "platform/text/CString.h"

// The values an accepted popup writes.
struct CCateringItemFields {
    CString m_Name;
    CString m_Type; // the key: "PerHead", ...
    int m_Quantity = 0;
    double m_Price = 0;
    int m_TableMultiplier = 0;
    CString m_ChosenGuests; // per head only
    int m_MealOption = 0;   // per head only
};

class CCateringItemSave {
public:
    // The new item's id once committed; -1 with the plan unchanged.
    static int Add(const CCateringItemFields& fields);
    // True once committed; false with the plan unchanged.
    static bool Edit(int itemId, const CCateringItemFields& fields);
};
