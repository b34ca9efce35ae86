#pragma once
// The one-page popup of a family member's details: names, e-mail,
// invitation status, child and diet, the events, seating and an optional
// birthday. frmAddFamilyMember adds a member with it; the edit popup of a
// member shows the same layout.

#include "guests/frmGuestPopup.h"

#include "plan/guests/CGuestRecord.h"

class frmGuestDetailsPopup : public frmGuestPopup {
public:
    explicit frmGuestDetailsPopup(CWnd* parent = nullptr);

    void OnPaint() override;

    // The values, as typed or chosen.
    CString m_Title;
    CString m_FirstName;
    CString m_MiddleNames;
    CString m_LastName;
    CString m_Email;
    CString m_Child;
    CString m_Vegetarian;
    CString m_InvitationStatus;
    CString m_SpecialDietaryRequirements;
    CString m_Service;
    CString m_Reception;
    CString m_EveningReception;
    CString m_SeatingRequired;
    CString m_BirthdayDay;
    CString m_BirthdayMonth;
    bool m_ShowHelp = false;

    // The values as the plan's routines take them, with the id given.
    CGuestRecord Details(int id) const;

protected:
    // Caption, heading, size, frame and the elements (once).
    // The edit popup's variant: a narrower status box, "Invite To" 3 pixels
    // right, the accept row after the check boxes and birthday lists that
    // take no typing.
    void InitDetails(const CString& caption, const CString& heading, bool editing = false);
    // The checks in their order, with the members taken from the elements;
    // false (after one notice) when the popup must stay open.
    bool TakeCheckedInputs();
    // The help box the first paint may show.
    CString m_HelpText;
};
