#pragma once
// Edits a member of a family. The checks come first, then the questions
// about the seat and the party places, then one transaction writes the
// confirmed removals, the guest row, the name copies and the birthday item.

#include "guests/CGuestChangeSteps.h"
#include "guests/frmGuestDetailsPopup.h"

class frmEditGuest : public frmGuestDetailsPopup {
public:
    explicit frmEditGuest(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    // The two questions that follow a guest's edit; what they agree to is
    // written with the row.
    bool ConfirmDeclinedRemovals(int guestId);
    bool ConfirmUnseating(int guestId);

    int m_FamilyID = 0;
    int m_GuestID = 0;
    CString m_OldFirstName;
    CString m_OldLastName;

private:
    CGuestEditRemovals m_Removals;
};
