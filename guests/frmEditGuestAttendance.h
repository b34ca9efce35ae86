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

    // A guest's title, names, address and id in one call.
    void SetGuestDetails(const CString& title, const CString& firstName, const CString& middleNames,
                         const CString& lastName, const CString& address1, const CString& address2,
                         const CString& address3, const CString& county, const CString& postcode, int guestId);

    CString m_OldFirstName;
    CString m_OldLastName;
    int m_GuestID = 0;
    CString m_Bride;
    CString m_Groom;
    int m_DetailsGuestID = 0;

private:
    CGuestEditRemovals m_Removals;
};
