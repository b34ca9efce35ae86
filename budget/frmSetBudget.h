#pragma once
// Sets the overall budget, never beneath what the sheet's items total.

#include "framework/frmBase.h"

class frmSetBudget : public frmBase {
public:
    explicit frmSetBudget(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnAccept() override;

    int m_OverallBudget = 0; // in: shown; after OK: the budget set
    int m_SheetTotal = 0;    // the lowest budget accepted
};
