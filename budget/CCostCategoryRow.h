#pragma once
// One cost category with its costs, in sheet order.

#include "budget/CCostRow.h"

#include <cstdint>
#include <vector>

class CCostCategoryRow {
public:
    CString m_Name; // also the CategoryID its costs carry
    int m_CostCount = 0;
    bool m_Expanded = true;
    bool m_Selected = false;
    bool m_Hover = false;
    std::vector<CCostRow> m_Costs;
    int m_BottomY = 0;
    int m_PositionY = 0;
    std::int64_t m_SumBudget = 0;
    std::int64_t m_SumActualCost = 0;
    std::int64_t m_SumAmountPaid = 0;
    std::int64_t m_SumDifference = 0;
    int m_OrderOf = 0;
};
