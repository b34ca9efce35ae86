#pragma once
// The dietary requirements: categories in their order and the guests each
// holds. Each routine is one change: true (or the new id) once it is
// committed; false (or -1) with the plan unchanged and the failure written
// to the debug log.

#include "platform/text/CString.h"

#include <vector>

// A guest placed in a category, with the name stored beside its id.
struct CDietGuest {
    int m_GuestID = 0;
    CString m_GuestName;
};

class CDietSaves {
public:
    // The place a new category takes: after the last one; 0 when the read
    // fails (the failure is written to the debug log).
    static int NextCategoryIndex();
    // Placed after the last category.
    static int AddCategory(const CString& title);
    static bool RenameCategory(int categoryId, const CString& title);
    // The category with every guest row it holds, also those of guests a
    // screen does not show; the categories left are numbered afresh in
    // their stored order.
    static bool DeleteCategory(int categoryId);
    // The category changes places with its neighbour above (step -1) or
    // below (+1) in the stored order.
    static bool MoveCategory(int categoryId, int step);
    // The category's guests become these, numbered 0, 1, 2... in order.
    static bool SetCategoryGuests(int categoryId, const std::vector<CDietGuest>& guests);
};
