#pragma once
// Page 1 of the guest wizards: a guest's title, names, address, phone and
// e-mail. "Next" checks both names and hands the texts on.

#include "guests/frmGuestPopup.h"

#include "plan/CAddress.h"

// The texts as typed: the names, the e-mail and the address.
class frmGuestContactPage : public frmGuestPopup, public CAddress {
public:
    explicit frmGuestContactPage(CWnd* parent = nullptr);

    void OnNext(int value) override;

    CString m_Title;
    CString m_FirstName;
    CString m_MiddleNames;
    CString m_LastName;
    CString m_Email;

protected:
    void InitContact(const CString& caption, const CString& heading);
    // The add wizard needs both names before it moves on; the edit wizard
    // takes the page as it stands.
    bool m_RequireNames = true;
};
