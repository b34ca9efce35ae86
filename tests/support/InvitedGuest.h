#pragma once
// A guest record as the add popups begin one: invited ("Unsent") to the
// service, the reception and the evening reception, and to be seated. For
// test programs that link the plan model.

#include "plan/guests/CGuestRecord.h"

inline CGuestRecord InvitedGuest(const CString& firstName, const CString& lastName)
{
    CGuestRecord guest;
    guest.m_FirstName = firstName;
    guest.m_LastName = lastName;
    guest.m_InvitationStatus = "Unsent";
    guest.m_Service = guest.m_Reception = guest.m_EveningReception = guest.m_SeatingRequired = "Yes";
    return guest;
}
