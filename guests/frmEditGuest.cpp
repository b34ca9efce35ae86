/*
 * Edit popup for a family member. OnInitDialog shows the opener's values and keeps the names as
 * they were. OnAccept checks the inputs, asks the decline and unseat questions, and writes
 * everything in one CGuestEditing call. The popup closes with IDOK only when that call succeeds.
 */
#include "guests/frmEditGuest.h"

#include "guests/GuestBirthdayItem.h"
#include "guests/GuestPopupRules.h"

#include "plan/guests/CGuestEditing.h"

#include "framework/CNotice.h"

frmEditGuest::frmEditGuest(CWnd* parent) : frmGuestDetailsPopup(parent)
{
}

BOOL frmEditGuest::OnInitDialog()
{
    // Kept before anything can change the names, so OnAccept passes the names as they were beside
    // the typed ones.
    m_OldFirstName = m_FirstName;
    m_OldLastName = m_LastName;
    InitDetails("Edit Guest", "EDIT GUEST DETAILS", true);
    SetText("Title", m_Title);
    SetText("FirstName", m_FirstName);
    SetText("MiddleNames", m_MiddleNames);
    SetText("LastName", m_LastName);
    SetText("Child", m_Child);
    SetText("Vegetarian", m_Vegetarian);
    SetText("SpecialRequirements", m_SpecialDietaryRequirements);
    SetText("Email", m_Email);
    SetText("InvitationStatus", m_InvitationStatus);
    SetText("BirthdayDay", m_BirthdayDay);
    SetText("BirthdayMonth", m_BirthdayMonth);
    Tick("Service", m_Service == "Yes");
    Tick("Reception", m_Reception == "Yes");
    Tick("EveningReception", m_EveningReception == "Yes");
    Tick("SeatingRequired", m_SeatingRequired == "Yes");
    SetInitialFocus();
    return TRUE;
}

bool frmEditGuest::ConfirmDeclinedRemovals(int guestId)
{
    return m_Removals.AskDecline(guestId);
}

bool frmEditGuest::ConfirmUnseating(int guestId)
{
    return m_Removals.AskUnseat(guestId);
}

void frmEditGuest::OnAccept()
{
    // Every check before any question, so a refused accept removes nothing.
    if (!TakeCheckedInputs())
        return;
    // Clearing the removals means answers from an earlier refused accept are never written.
    m_Removals.Clear();
    // The decline question is only asked when the status is "Declined". A refusal leaves the popup
    // open with nothing written.
    if (m_InvitationStatus == "Declined" && !ConfirmDeclinedRemovals(m_GuestID))
        return;
    if (!Ticked("SeatingRequired") && !ConfirmUnseating(m_GuestID))
        return;

    if (!CGuestEditing::EditFamilyGuest(m_FamilyID, Details(m_GuestID), m_Removals.Places(), m_OldFirstName,
                                        m_OldLastName, BirthdayDateOf(m_BirthdayDay, m_BirthdayMonth))) {
        // On failure the popup stays open, so the user can try again.
        ShowNotice(this, GUEST_NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}
