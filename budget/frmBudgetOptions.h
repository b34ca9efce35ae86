#pragma once
// The budget's options: a budget and a cost for each item (view 1), or the
// cost alone (view 2).

#include "framework/frmBase.h"

class frmBudgetOptions : public frmBase {
public:
    explicit frmBudgetOptions(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;

    int m_CostsOnly = 0; // 0 the first option; starts from the stored view
};
