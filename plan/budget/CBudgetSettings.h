#pragma once
// The budget's rows of Settings: OverallBudget, BudgetScreenEntered and the
// view mode ('1' four value columns, '2' costs only, '9999' not chosen),
// read and written through the data layer's Settings table.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

#include <cstdint>

class CBudgetSettings {
public:
    // Value1 of the last row named so, read as a whole number; false (and
    // the value untouched) when there is no row or the read fails.
    static bool ReadWhole(const CString& name, std::int64_t& value);
    // The view mode's text: empty without a row, "1" when the read fails.
    static CString ReadViewMode();
    // Sets Value1 to the value; a missing row is inserted with Type
    // 'COSTS'. One change; false when the write failed.
    static bool Store(const CString& name, const CString& value);
    // The same as a step of a larger change: raises CDbError.
    static void StoreIn(CDbConnection& plan, const CString& name, const CString& value);
    // The overall budget the sheet's costs add up to, stored as its text.
    static bool StoreOverall(std::int64_t total);
    static void StoreOverallIn(CDbConnection& plan, std::int64_t total);
    // The overall budget as the user typed it, with the mark that the
    // budget screen was entered, in one change.
    static bool SetOverallBudget(const CString& typed);
    // The view mode, 1 or 2: the rows it changed (0 when the plan has no
    // view-mode row), -1 when the write failed.
    static int StoreViewMode(int mode);
};
