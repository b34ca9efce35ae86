#pragma once
// Adds one guest to a family: the guest row and, with a birthday, its
// check-list item, written together.

#include "guests/frmGuestDetailsPopup.h"

class frmAddFamilyMember : public frmGuestDetailsPopup {
public:
    explicit frmAddFamilyMember(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    // Set by the opener.
    int m_FamilyID = 0;
    CString m_DefaultLastName;
    // The id of the row the accept wrote.
    int m_NewGuestID = 0;
};
