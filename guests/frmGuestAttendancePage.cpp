/*
 * Page 2 of the guest wizards. InitAttendance builds the controls once, guarded by
 * m_ElementsCreated, and sets the defaults when adding. TakeInputs copies the controls into the
 * public fields. WizardGuest then joins those with page 1's texts into one CGuestRecord.
 */
#include "guests/frmGuestAttendancePage.h"

#include "guests/frmGuestContactPage.h"

#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"

frmGuestAttendancePage::frmGuestAttendancePage(CWnd* parent) : frmGuestPopup(parent)
{
    m_HasEventBoxes = true;
}

void frmGuestAttendancePage::InitAttendance(const CString& caption, const CString& heading, bool editing)
{
    InitFramedPopup(caption, 460, 414, heading, 20, 20);
    if (m_ElementsCreated)
        return;
    AddLabel("Child?", 40, 90, 0);
    AddDropDown("Child", 184, 87, 229, 19, YesNoItems());
    AddLabel(editing ? "Vegetarian?" : "Vegetarian?:", 40, 112, 0);
    AddDropDown("Vegetarian", 184, 109, 229, 19, YesNoItems());
    AddLabel("Describe additional dietary requirements below:", 40, 137, 0);
    AddTextBox("SpecialRequirements", 38, 158, 375, 19);
    AddLabel("Invitation Status", 40, 197, 0);
    AddDropDown("InvitationStatus", 184, 196, 229, 19, InvitationStatusItems());
    AddSeparator("HORIZONTAL", 20, 186, 420);
    AddSeparator("HORIZONTAL", 20, 325, 420);
    AddLabel("Invite To", 40, 217, 0);
    AddLabel("Service:", 47, 239, 0);
    AddLabel("Reception:", 47, 261, 0);
    AddLabel("Evening Reception:", 47, 283, 0);
    AddLabel("Guest will be seated at reception:", 47, 305, 0);
    AddCheckBox("Service", 184, 236, 17, 20);
    AddCheckBox("Reception", 184, 258, 17, 20);
    AddCheckBox("EveningReception", 184, 280, 17, 20);
    AddCheckBox("SeatingRequired", 272, 302, 17, 20);
    AddLabel("Guest's Birthday (optional):", 40, 337, 0);
    AddDropDown("BirthdayDay", 229, 336, 57, 19, BirthdayDayItems());
    AddDropDown("BirthdayMonth", 293, 336, 83, 19, BirthdayMonthItems());
    // These three lists take no typing, so their text always comes from their items.
    for (const char* key : {"Child", "Vegetarian", "InvitationStatus"})
        DropDown(key)->m_Editable = false;
    // When editing, the birthday lists are locked too. When adding, the inputs are cleared and the
    // defaults are set. Both only happen on the first creation, since later calls return above.
    if (editing) {
        for (const char* key : {"BirthdayDay", "BirthdayMonth"})
            DropDown(key)->m_Editable = false;
    } else {
        ClearInputs();
        for (const char* key : {"Service", "Reception", "EveningReception", "SeatingRequired"})
            Tick(key, true);
        SetText("Child", "No");
        SetText("Vegetarian", "No");
        SetText("InvitationStatus", "Unsent");
    }
    AddAcceptCancelRow();
    m_ElementsCreated = true;
}

void frmGuestAttendancePage::OnAccept()
{
    if (TakeInputs())
        EndDialog(IDOK);
}

bool frmGuestAttendancePage::TakeInputs()
{
    m_Child = Text("Child");
    m_Vegetarian = Text("Vegetarian");
    m_SpecialDietaryRequirements = Text("SpecialRequirements");
    m_BirthdayDay = Text("BirthdayDay");
    m_BirthdayMonth = Text("BirthdayMonth");
    m_Service = YesNo("Service");
    m_Reception = YesNo("Reception");
    m_EveningReception = YesNo("EveningReception");
    m_SeatingRequired = YesNo("SeatingRequired");
    // At least one of the three events must be ticked, and seating does not count. For example,
    // ticking only the evening reception passes.
    if (m_Service == "No" && m_Reception == "No" && m_EveningReception == "No") {
        ShowNotice(this, GUEST_INVITE_NOTICE);
        return false;
    }
    // The status is only taken after the check. A refused accept leaves the old status in place
    // while the other fields have already changed.
    m_InvitationStatus = Text("InvitationStatus");
    return true;
}

// Joins page 1's texts with this page's values under the given id. The literal zeros and empty
// strings are passed as they stand.
CGuestRecord frmGuestAttendancePage::WizardGuest(const frmGuestContactPage& c, int id) const
{
    CGuestRecord guest;
    guest.SetFields(id, c.m_Title, c.m_FirstName, c.m_MiddleNames, c.m_LastName, c.m_Address1, c.m_Address2,
                    c.m_Address3, c.m_County, c.m_Postcode, c.m_Phone, m_Child, 0, 0, "", "", m_InvitationStatus,
                    m_Service, m_Reception, m_EveningReception, m_SeatingRequired, "", c.m_Email, m_Vegetarian,
                    m_SpecialDietaryRequirements, m_BirthdayDay, m_BirthdayMonth);
    return guest;
}
