#pragma once
// The find-a-supplier chooser: one of thirty categories by name; "Go" hands
// back its directory key in m_SupplierKey. The opener moves to the
// supplier directory with it.

#include "framework/frmBase.h"

class frmFindSupplier : public frmBase {
public:
    explicit frmFindSupplier(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnNext(int value) override;
    void OnPaintContent(CDC* dc) override;

    // Empty until a category is chosen; a typed text that names none
    // leaves it empty.
    CString m_SupplierKey;
};
