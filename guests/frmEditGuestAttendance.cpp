/*
 * Page 2 of the edit-guest wizard. It shows the stored values, and on accept it takes the inputs
 * and asks the removal questions. It closes with IDOK without writing anything, leaving Removals()
 * with what was agreed.
 */
#include "guests/frmEditGuestAttendance.h"

frmEditGuestAttendance::frmEditGuestAttendance(CWnd* parent) : frmGuestAttendancePage(parent)
{
}

BOOL frmEditGuestAttendance::OnInitDialog()
{
    InitAttendance("Edit Guest", "EDIT GUEST DETAILS", true);
    SetText("Child", m_Child);
    SetText("Vegetarian", m_Vegetarian);
    SetText("InvitationStatus", m_InvitationStatus);
    SetText("BirthdayDay", m_BirthdayDay);
    SetText("BirthdayMonth", m_BirthdayMonth);
    SetText("SpecialRequirements", m_SpecialDietaryRequirements);
    Tick("Service", m_Service == "Yes");
    Tick("Reception", m_Reception == "Yes");
    Tick("EveningReception", m_EveningReception == "Yes");
    Tick("SeatingRequired", m_SeatingRequired == "Yes");
    FinishInit();
    return TRUE;
}

void frmEditGuestAttendance::OnAccept()
{
    if (!TakeInputs())
        return;
    // Clearing first keeps only the answers from this accept.
    m_Removals.Clear();
    if (m_InvitationStatus == "Declined" && !ConfirmDeclinedRemovals(m_GuestID))
        return;
    if (!Ticked("SeatingRequired") && !ConfirmUnseating(m_GuestID))
        return;
    EndDialog(IDOK);
}

bool frmEditGuestAttendance::ConfirmDeclinedRemovals(int guestId)
{
    return m_Removals.AskDecline(guestId);
}

bool frmEditGuestAttendance::ConfirmUnseating(int guestId)
{
    return m_Removals.AskUnseat(guestId);
}
