#pragma once
// The categories of the budget sheet, kept by name and shown in OrderOf:
// a category added, renamed with its costs, taken away with its costs, the
// list numbered afresh. Each is one change; false with the plan unchanged
// when a write failed.

#include "platform/text/CString.h"

#include <cstdint>
#include <vector>

class CBudgetCategories {
public:
    static bool Add(const CString& name, int orderOf);
    // The costs move to the new name with their category.
    static bool Rename(const CString& oldName, const CString& newName);
    // The category's costs by id, then the category, then the categories
    // left numbered 0, 1, 2... in their order, and the overall budget the
    // remaining costs add up to.
    static bool Remove(const CString& name, const std::vector<int>& costIds, const std::vector<CString>& remaining,
                       std::int64_t overallBudget);
    // Numbers the categories 0, 1, 2... in the order given.
    static bool Renumber(const std::vector<CString>& names);
};
