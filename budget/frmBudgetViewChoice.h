#pragma once
// The budget view chooser, opened from the title screen before the budget
// first opens: four value columns (view 1) or the costs alone (view 2).

#include "framework/frmBase.h"

class frmBudgetViewChoice : public frmBase {
public:
    explicit frmBudgetViewChoice(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;

    int m_ViewMode = 1;
};
