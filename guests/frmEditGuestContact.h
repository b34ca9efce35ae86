#pragma once
// Page 1 of the edit-guest wizard for a guest of no family: the stored
// texts shown, "Next" with no check.

#include "guests/frmGuestContactPage.h"

class frmEditGuestContact : public frmGuestContactPage {
public:
    explicit frmEditGuestContact(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    CString m_OldFirstName;
    CString m_OldLastName;
    int m_GuestID = 0;
};
