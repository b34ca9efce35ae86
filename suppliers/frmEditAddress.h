#pragma once
// Changes one company of the address book: the boxes start with the
// presets the opener sets, Accept updates the row m_ID. The country and
// the note stay as stored.

#include "suppliers/frmAddressPopup.h"

class frmEditAddress : public frmAddressPopup {
public:
    explicit frmEditAddress(CWnd* parent = nullptr);

    CString m_CompanyName;
    CString m_ServiceOffered;
    CString m_Address1;
    CString m_Address2;
    CString m_Address3;
    CString m_State;
    CString m_Zip;
    CString m_Phone;
    CString m_Email;
    CString m_WebAddress;
    int m_ID = 0;

protected:
    CAddressFields Presets() const override;
    bool Store(const CAddressFields& fields) override;
};
