#pragma once
// The costs of the budget sheet: a cost added, edited, one of its values
// or its note changed, a cost taken away. Each is one change; false (or -1
// for an id) with the plan unchanged when a write failed. Amounts are the
// texts the user typed, already checked by the popup.

#include "platform/text/CString.h"

#include <cstdint>

struct CCostPayer {
    int m_ID = 0;              // a guest's id, 0 the main payer, 9999 a name typed
    bool m_IsGuest = false;    // a guest's name is not stored with the cost
    CString m_Name;
};

class CBudgetCosts {
public:
    // The new cost's id, or -1.
    static int Add(const CString& name, const CString& budget, const CString& actualCost, const CString& amountPaid,
                   const CString& category, const CCostPayer& payer);
    static bool Edit(int id, const CString& name, const CString& budget, const CString& actualCost,
                     const CString& amountPaid, const CCostPayer& payer);
    // One value column ("Budget", "ActualCost", "AmountPaid"; from the program).
    static bool SetValue(int id, const char* column, int value);
    static bool SetNote(int id, const CString& note);
    // The cost and the overall budget the rest adds up to.
    static bool Remove(int id, std::int64_t overallBudget);
};
