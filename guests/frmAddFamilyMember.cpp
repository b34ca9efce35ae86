/*
 * A guest-details popup that adds one guest to the family the opener names. Only the first
 * initialisation clears the inputs and sets defaults: child, vegetarian and invitation status,
 * plus the four attendance ticks from the popup's stored "Yes" values. Every initialisation resets
 * the last name to the family's default. Accept checks the inputs, writes the guest under
 * m_FamilyID with its birthday date, and closes with IDOK only when a positive id comes back.
 */
#include "guests/frmAddFamilyMember.h"

#include "guests/GuestBirthdayItem.h"
#include "guests/GuestPopupRules.h"

#include "plan/guests/CGuestAdding.h"

#include "framework/CNotice.h"

frmAddFamilyMember::frmAddFamilyMember(CWnd* parent) : frmGuestDetailsPopup(parent)
{
    m_HelpText = "Notice that the 'Last Name' field defaults to the name of the family. This is for convenience only, "
                 "and can be changed on a guest by guest basis if you wish.\r\n\r\nAlso take note of the check boxes "
                 "at the bottom of the screen, currently set to some likely defaults. The box marked 'Guest will be "
                 "seated at reception' determines whether this guest will appear as a seatable guest when planning "
                 "your reception seating plan a bit later on.\r\n\r\nClose this help box, and complete and accept "
                 "the form.";
}

BOOL frmAddFamilyMember::OnInitDialog()
{
    // Read before InitDetails, so it tells whether the elements existed before this call and later
    // inits keep what was typed.
    bool fresh = !m_ElementsCreated;
    InitDetails("Add Family Member", "ADD A GUEST");
    if (fresh) {
        ClearInputs();
        SetText("Child", "No");
        SetText("Vegetarian", "No");
        SetText("InvitationStatus", "Unsent");
        Tick("Service", m_Service == "Yes");
        Tick("Reception", m_Reception == "Yes");
        Tick("EveningReception", m_EveningReception == "Yes");
        Tick("SeatingRequired", m_SeatingRequired == "Yes");
    }
    SetText("LastName", m_DefaultLastName);
    FinishInit();
    return TRUE;
}

void frmAddFamilyMember::OnAccept()
{
    // A failed check leaves the popup open as it is.
    if (!TakeCheckedInputs())
        return;
    int id = CGuestAdding::AddFamilyMember(m_FamilyID, Details(0), BirthdayDateOf(m_BirthdayDay, m_BirthdayMonth));
    if (id <= 0) {
        ShowNotice(this, GUEST_NOT_SAVED); // rolled back; the input stays
        return;
    }
    m_NewGuestID = id;
    EndDialog(IDOK);
}
