#pragma once
// The dietary categories and their guests as the seating plan's sheets
// read them.

#include "platform/text/CString.h"

#include <vector>

struct CDietCategoryTitle {
    int m_ID = 0;
    CString m_Title;
};

class CDietReads {
public:
    // The categories in the order the couple gave them; false when the
    // read failed (logged; those read before stay).
    static bool Categories(std::vector<CDietCategoryTitle>& categories);
    // The IDs of the guest's categories, lowest first; false when the read
    // failed (logged; those read before stay).
    static bool CategoriesOfGuest(int guestId, std::vector<int>& categoryIds);
};
