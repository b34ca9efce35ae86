#pragma once
// The categories of the budget sheet, kept by name and shown in OrderOf:
// a category added, renamed with its costs, taken away with its costs, the
// list numbered afresh, each reading the order as stored. Each is one change; false with the plan unchanged
// when a write failed.

#include "platform/text/CString.h"

#include <cstdint>

class CBudgetCategories {
public:
    static bool Add(const CString& name, int orderOf);
    // The costs move to the new name with their category.
    static bool Rename(const CString& oldName, const CString& newName);
    // The category with every cost filed under it (its name in any case,
    // as the sheet files them), the categories left numbered 0, 1, 2... in
    // their stored order, and the overall budget the remaining costs add up
    // to.
    static bool Remove(const CString& name, std::int64_t overallBudget);
    // The category changes places with its neighbour above (step -1) or
    // below (+1) in the stored order; the list is numbered 0, 1, 2... anew.
    static bool Move(const CString& name, int step);
    // Numbers the categories 0, 1, 2... in their stored order.
    static bool Renumber();
};
