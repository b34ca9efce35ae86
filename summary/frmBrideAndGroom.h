#pragma once
// The couple's names, stored as the first group of each side of the
// wedding party, where the summary reads them.

#include "summary/frmSetupPopup.h"

class frmBrideAndGroom : public frmSetupPopup {
public:
    explicit frmBrideAndGroom(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    CString m_BrideName;
    CString m_GroomName;
};
