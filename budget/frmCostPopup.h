#pragma once
// The layout the add-cost and edit-cost popups share: the item's name, its
// budget, total cost and amount paid, and who pays: a guest (or the main
// payer) chosen from the list, or a name typed in.

#include "framework/frmBase.h"
#include "plan/budget/CBudgetCosts.h"

class frmCostPopup : public frmBase {
public:
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;

    // "Main Payer", then each family in name order with its guests, then the
    // guests in no family.
    void BuildPayerList();

    CString m_Name;
    int m_Budget = 0;
    int m_ActualCost = 0;
    int m_AmountPaid = 0;
    CString m_PayerName;
    int m_PayerID = 0;
    bool m_PayerIsGuest = true;
    int m_CostID = -1; // the row written

protected:
    frmCostPopup(CWnd* parent, const char* nameKey);
    void InitLayout(const char* windowText, const char* heading);
    CTextBox* Box(const CString& key);
    CDropDownBox* Payer();
    // The payer test and the range of the amounts, after each popup's own
    // tests; then the output members. False (with its notice) when refused.
    bool TakePayerAndAmounts();
    // The payer the output members name, as the cost stores it.
    CCostPayer CostPayer() const { return {m_PayerID, m_PayerIsGuest, m_PayerName}; }

    const char* m_NameKey;
};
