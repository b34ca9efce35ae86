#pragma once
// Adding and renaming a cost category. Costs name their category, so two
// categories never share a name (letter case ignored, as the tables do).

#include "framework/frmBase.h"

class frmAddBudgetCategory : public frmBase {
public:
    explicit frmAddBudgetCategory(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    int m_HighestOrderOf = 0; // set by the opener
    CString m_CategoryName;   // after OK: the name as typed
};

class frmEditBudgetCategory : public frmBase {
public:
    explicit frmEditBudgetCategory(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    CString m_CategoryName; // in: the current name; after OK: the new one
};
