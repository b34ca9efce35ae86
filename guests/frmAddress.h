#pragma once
// A small read-only popup: a name over its postal address, and Close.

#include "framework/frmBase.h"

class frmAddress : public frmBase {
public:
    explicit frmAddress(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;

    CString m_Name;
    CString m_AddressLines[5];
};
