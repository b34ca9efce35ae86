#pragma once
// The three popups that change one money value of one cost in place: its
// budget, its actual cost and the amount paid. One family: they differ in
// their texts and the column they write.

#include "framework/frmBase.h"

class frmEditValue : public frmBase {
public:
    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    int m_Value = 0;  // in: the value shown; out: the value stored
    int m_CostID = 0;

protected:
    struct CTexts {
        const char* m_WindowText;
        const char* m_Heading;
        const char* m_Label;
        const char* m_Column;
        int m_RightBand;
    };
    frmEditValue(CWnd* parent, const CTexts& texts);

private:
    CTexts m_Texts;
};

class frmEditBudgetValue : public frmEditValue {
public:
    explicit frmEditBudgetValue(CWnd* parent = nullptr);
};

class frmEditCostValue : public frmEditValue {
public:
    explicit frmEditCostValue(CWnd* parent = nullptr);
};

class frmEditPaidValue : public frmEditValue {
public:
    explicit frmEditPaidValue(CWnd* parent = nullptr);
};
