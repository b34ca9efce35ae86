#pragma once
// The budget's rows of Settings: OverallBudget, BudgetScreenEntered and the
// view mode ('1' four value columns, '2' costs only, '9999' not chosen).

#include "platform/text/CString.h"

#include <cstdint>

class CBudgetSettings {
public:
    // Value1 of the last row named so, read as a whole number; false (and
    // the value untouched) when there is no row or the read fails.
    static bool ReadWhole(const CString& name, std::int64_t& value);
    // The view mode's text: empty without a row, "1" when the read fails.
    static CString ReadViewMode();
    // Sets Value1 to the literal (quoted or not, as the caller's statement
    // gives it); a missing row is inserted with Type 'COSTS'. False when the
    // write failed.
    static bool Store(const CString& name, const CString& literal);
};
