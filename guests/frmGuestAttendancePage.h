#pragma once
// Page 2 of the guest wizards: child, diet, invitation status, the events,
// seating and an optional birthday. "Accept" needs at least one event.

#include "guests/frmGuestPopup.h"

#include "plan/guests/CGuestRecord.h"

class frmGuestContactPage;

class frmGuestAttendancePage : public frmGuestPopup {
public:
    explicit frmGuestAttendancePage(CWnd* parent = nullptr);

    void OnAccept() override;

    CString m_FirstName; // from page 1, for the opener
    CString m_LastName;
    CString m_Child;
    CString m_WeddingParty; // nothing fills it; stored empty
    CString m_Vegetarian;
    CString m_SpecialDietaryRequirements;
    CString m_Service;
    CString m_Reception;
    CString m_EveningReception;
    CString m_SeatingRequired;
    CString m_InvitationStatus;
    CString m_BirthdayDay;
    CString m_BirthdayMonth;

    // The wizard's guest as the plan's routines take it: page 1's values
    // and this page's, with the id given.
    CGuestRecord WizardGuest(const frmGuestContactPage& contact, int id) const;

protected:
    // Layout; for adding, on creation the defaults: every event ticked, not
    // a child, not vegetarian, "Unsent". For editing the birthday lists take
    // no typing and the opener's values are shown instead.
    void InitAttendance(const CString& caption, const CString& heading, bool editing = false);
    // Takes the inputs; false (after the notice) when no event is ticked.
    bool TakeInputs();
};
