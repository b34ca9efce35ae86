#pragma once
// The budget's first visit: whether to create the usual budget items and
// whether to estimate their values from a total the user types.

#include "framework/frmBase.h"

class frmBudgetIntro : public frmBase {
public:
    explicit frmBudgetIntro(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnNext(int value) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;

    CTextBox* BudgetBox();

    bool m_EstimateValues = true; // "Yes (Recommended)"
    bool m_CreateItems = true;    // "Yes (Recommended)"
    int m_TotalBudget = 0;
};
