#pragma once
// The default budget both generators write: fifteen categories and their
// fifty-four items, as the statements that replace the plan's budget.

#include "platform/text/CString.h"

#include <cstdint>
#include <vector>

class CDefaultBudget {
public:
    static constexpr int CATEGORY_COUNT = 15;
    static constexpr int ITEM_COUNT = 54;
    static constexpr int STATEMENT_COUNT = 3 + CATEGORY_COUNT + ITEM_COUNT;

    // The 72 statements in their order: the stored total, the two deletes,
    // then each category followed by its items. Estimated, every item's
    // budget is its share of the total rounded half down ("His" repeats
    // "Hers"); otherwise every budget is 0 and so is the stored total.
    static std::vector<CString> Statements(int total, bool estimate);
    // What the statements' costs add up to: the overall budget the sheet
    // then shows.
    static std::int64_t SumOfBudgets(int total, bool estimate);
    // The statements and that sum as the overall budget, in one change;
    // false with the plan's budget unchanged when a write failed.
    static bool Write(int total, bool estimate);
    // An empty sheet: every cost and category gone, an overall budget of 0.
    static bool Clear();

    // The generators' rounding: a half goes down, values below 1 are
    // truncated, and the result is held within the 32-bit range.
    static int RoundHalfDown(double x);
};
