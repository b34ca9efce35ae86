#pragma once
// The figures the summary sheet adds up from the guest list and the budget.

#include <cstdint>

struct CGuestCounts {
    int m_Total = 0;
    int m_Adults = 0;   // every guest not marked a child
    int m_Children = 0;
    int m_Service = 0;
    int m_Reception = 0;
    int m_Evening = 0;
};

// The costs whose total cost is known: what they cost and what was budgeted
// for them, each summed as whole amounts.
struct CCostedSpend {
    std::int64_t m_Spent = 0;
    std::int64_t m_Budgeted = 0;
};

class CSummaryFigures {
public:
    // A failed read counts the rows read before it.
    static CGuestCounts CountGuests();
    static CCostedSpend CostedSpend();
};
