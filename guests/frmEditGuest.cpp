#include "guests/frmEditGuest.h"

#include "guests/GuestBirthdayItem.h"
#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"
#include "data/DatabaseRoutines.h"

frmEditGuest::frmEditGuest(CWnd* parent) : frmGuestDetailsPopup(parent)
{
}

BOOL frmEditGuest::OnInitDialog()
{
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

bool frmEditGuest::UpdateGuestNameCopies(int guestId)
{
    return CGuestChangeSteps::UpdateNameCopies(guestId, m_OldFirstName, m_OldLastName, Text("FirstName"),
                                               Text("LastName"));
}

void frmEditGuest::OnAccept()
{
    // Every check before any question, so a refused accept removes nothing.
    if (!TakeCheckedInputs())
        return;
    m_Removals.Clear();
    if (m_InvitationStatus == "Declined" && !ConfirmDeclinedRemovals(m_GuestID))
        return;
    if (!Ticked("SeatingRequired") && !ConfirmUnseating(m_GuestID))
        return;

    CDbTransaction transaction(g_MainConnection);
    bool written = m_Removals.Write(m_GuestID) &&
                   ExecuteSql(g_MainConnection,
                              "UPDATE Guests SET Title=?, FirstName=?, MiddleNames=?, LastName=?, Child=?, "
                              "InvitationStatus=?, Service=?, Reception=?, EveningReception=?, SeatingRequired=?, "
                              "Email=?, Vegetarian=?, SpecialDietaryRequirements=?, BirthdayDay=?, BirthdayMonth=? "
                              "WHERE FamilyID=? AND ID=?",
                              {m_Title, m_FirstName, m_MiddleNames, m_LastName, m_Child, m_InvitationStatus, m_Service,
                               m_Reception, m_EveningReception, m_SeatingRequired, m_Email, m_Vegetarian,
                               m_SpecialDietaryRequirements, m_BirthdayDay, m_BirthdayMonth, m_FamilyID, m_GuestID}) &&
                   UpdateGuestNameCopies(m_GuestID);
    if (written && !m_BirthdayDay.IsEmpty() && !m_BirthdayMonth.IsEmpty())
        written = WriteBirthdayItem(m_FirstName, m_LastName, m_BirthdayDay, m_BirthdayMonth);
    if (!written || !transaction.TryCommit()) {
        ShowNotice(this, GUEST_NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}
