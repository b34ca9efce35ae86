#pragma once
// The two address popups of the address book: ten boxes for a company's
// name, service, address, phone, mail and web address. Accept needs a name
// and a service, then writes the row; a write that fails is told and the
// popup stays open with what was typed.

#include "framework/frmBase.h"
#include "plan/addressbook/CAddressFields.h"

class frmAddressPopup : public frmBase {
public:
    frmAddressPopup(CWnd* parent, const char* windowText, const char* heading);

    BOOL OnInitDialog() override;
    void OnAccept() override;

protected:
    // What the boxes start with.
    virtual CAddressFields Presets() const { return {}; }
    // Saves the typed fields; false when the save failed.
    virtual bool Store(const CAddressFields& fields) = 0;

private:
    CString BoxText(const char* key);
    const char* m_WindowText;
    const char* m_HeadingText;
};
