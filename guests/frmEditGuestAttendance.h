#pragma once
// Page 2 of the edit-guest wizard: the stored values shown; "Accept" checks
// the events, then asks about the seat and the party places. The opener
// writes what was agreed, the name copies and the row together.

#include "guests/CGuestChangeSteps.h"
#include "guests/frmGuestAttendancePage.h"

class frmEditGuestAttendance : public frmGuestAttendancePage {
public:
    explicit frmEditGuestAttendance(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    bool ConfirmDeclinedRemovals(int guestId);
    bool ConfirmUnseating(int guestId);
    // The removals the user agreed to, for the opener to write.
    const CGuestEditRemovals& Removals() const { return m_Removals; }

    CString m_OldFirstName;
    CString m_OldLastName;
    int m_GuestID = 0;
    CString m_Bride;
    CString m_Groom;

private:
    CGuestEditRemovals m_Removals;
};
