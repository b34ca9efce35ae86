#pragma once
// The family popups' one layout: a family's name, address and phone, with
// their checks. frmAddFamily inserts the row, frmEditFamily rewrites it.

#include "guests/frmGuestPopup.h"

#include "plan/guests/CFamilyFields.h"

class frmFamilyPopup : public frmGuestPopup {
public:
    explicit frmFamilyPopup(CWnd* parent = nullptr);

    void OnAccept() override;

    // As typed; the edit popup's opener fills them first.
    CString m_FamilyName;
    CString m_Address1;
    CString m_Address2;
    CString m_Address3;
    CString m_County;
    CString m_Postcode;
    CString m_Phone;

protected:
    void InitFamily(const CString& caption, const CString& heading);
    // Writes the seven texts; false when the write failed.
    virtual bool WriteFamily() = 0;
    // The seven texts above, as the plan's family routines take them.
    CFamilyFields Family() const
    {
        return {m_FamilyName, m_Address1, m_Address2, m_Address3, m_County, m_Postcode, m_Phone};
    }
};
