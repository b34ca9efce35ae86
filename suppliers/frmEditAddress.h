#pragma once
// Changes one company of the address book: the boxes start with the
// presets the opener sets, Accept updates the row m_ID. The country and
// the note stay as stored.

#include "suppliers/frmAddressPopup.h"

// The presets are the company's texts as stored.
class frmEditAddress : public frmAddressPopup, public CAddressFields {
public:
    explicit frmEditAddress(CWnd* parent = nullptr);

    int m_ID = 0;

protected:
    CAddressFields Presets() const override;
    bool Store(const CAddressFields& fields) override;
};
