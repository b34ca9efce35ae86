#pragma once
// Adds a budget item to a category. The new row's id comes from its own
// insert and is handed to the budget screen in m_CostID.

#include "budget/frmCostPopup.h"

class frmAddCost : public frmCostPopup {
public:
    explicit frmAddCost(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    void OnAccept() override;
    void SetCategory(const CString& name) { m_CategoryName = name; }

    CString m_CategoryName;
};
