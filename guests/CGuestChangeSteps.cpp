/*
 * Works out the confirmation questions for a guest edit that would take the guest out of the
 * seating plan or the wedding party, shows them in a modal confirm box, and reports which places
 * the edit must remove. AskDeclinedRemovals and AskUnseating look the places up and reset them to
 * empty when the user refuses. CGuestEditRemovals gathers both answers for one edit into m_Places.
 * Asking the decline before the unseat lets the seat it found skip the second question.
 */
#include "guests/CGuestChangeSteps.h"

#include "framework/frmConfirm.h"
#include "plan/guests/CGuestPlaceFinder.h"

CString CGuestChangeSteps::DeclineQuestion(const CGuestPlaces& places)
{
    // Tested first so a guest in both places gets one combined question rather than the seating
    // one alone.
    if (places.m_Seated && places.m_InParty)
        return "This guest is seated at one of the tables in your seating plan, and is also included in your "
               "wedding party. Setting the invitation status of this guest to declined will remove this guest "
               "from your seating plan and your wedding party. Continue?";
    if (places.m_Seated)
        return "This guest is seated at one of the tables in your seating plan. Setting the invitation status of "
               "this guest to declined will remove this guest from your seating plan. Continue?";
    if (places.m_InParty)
        return "This guest is included in your wedding party. Setting the invitation status of this guest to "
               "declined will remove this guest from your wedding party. Continue?";
    return CString();
}

const char* CGuestChangeSteps::UnseatQuestion()
{
    return "This guest is seated at one of the tables in your seating plan. Unticking the option 'Guest will be "
           "seated at reception' will remove this guest from your seating plan. Continue?";
}

bool CGuestChangeSteps::Confirm(const CString& question)
{
    frmConfirm confirm;
    confirm.m_Message = question;
    // Any result other than IDOK, closing the box included, counts as No.
    return confirm.DoModal() == IDOK;
}

bool CGuestChangeSteps::AskDeclinedRemovals(int guestId, CGuestPlaces& places)
{
    places = CGuestPlaceFinder::Find(guestId);
    CString question = DeclineQuestion(places);
    // An empty question means no place was found, so the edit goes on unasked and places holds the
    // all-false lookup.
    if (!question.IsEmpty() && !Confirm(question)) {
        // Cleared so a refused edit hands back no places to remove.
        places = CGuestPlaces();
        return false;
    }
    return true;
}

bool CGuestChangeSteps::AskUnseating(int guestId, CGuestPlaces& places)
{
    // Only the seat is looked up; m_InParty stays false because unticking the seating box does not
    // touch the party.
    places = CGuestPlaces();
    places.m_Seated = CGuestPlaceFinder::IsSeated(guestId);
    if (places.m_Seated && !Confirm(UnseatQuestion())) {
        places = CGuestPlaces();
        return false;
    }
    return true;
}

bool CGuestEditRemovals::AskDecline(int guestId)
{
    CGuestPlaces found;
    if (!CGuestChangeSteps::AskDeclinedRemovals(guestId, found))
        return false;
    // OR-ing keeps a place an earlier ask of the same edit already marked.
    m_Places.m_Seated = m_Places.m_Seated || found.m_Seated;
    m_Places.m_InParty = m_Places.m_InParty || found.m_InParty;
    return true;
}

bool CGuestEditRemovals::AskUnseat(int guestId)
{
    if (m_Places.m_Seated)
        return true; // the decline takes the seat already
    CGuestPlaces found;
    if (!CGuestChangeSteps::AskUnseating(guestId, found))
        return false;
    // Only the seat is taken over, so a party place marked by the decline stays.
    m_Places.m_Seated = found.m_Seated;
    return true;
}
