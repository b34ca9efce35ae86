#pragma once
// Changes a budget item: its name, amounts and payer. The opener fills the
// members from the cost before the popup opens.

#include "budget/frmCostPopup.h"

class frmEditCost : public frmCostPopup {
public:
    explicit frmEditCost(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    void OnAccept() override;
};
