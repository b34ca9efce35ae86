#pragma once
// A new company for the address book, after the last one; m_NewID is the
// ID of the row Accept inserted. The boxes are empty each time it is shown.

#include "suppliers/frmAddressPopup.h"

class frmAddAddress : public frmAddressPopup {
public:
    explicit frmAddAddress(CWnd* parent = nullptr);

    void PositionWindow(BOOL show, UINT status) override;

    int m_NewID = 0;

protected:
    bool Store(const CAddressFields& fields) override;
};
