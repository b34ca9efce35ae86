/*
 * One-page guest popup covering names, e-mail, status, diet, events and birthday. InitDetails
 * builds the controls once. TakeCheckedInputs checks the inputs and copies them into the fields.
 * Details packs the fields into a CGuestRecord, and OnPaint shows any pending help after a paint.
 */
#include "guests/frmGuestDetailsPopup.h"

#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"

frmGuestDetailsPopup::frmGuestDetailsPopup(CWnd* parent) : frmGuestPopup(parent)
{
    m_HasEventBoxes = true;
}

void frmGuestDetailsPopup::InitDetails(const CString& caption, const CString& heading, bool editing)
{
    InitFramedPopup(caption, 400, 523, heading, 20, 20);
    if (m_ElementsCreated)
        return;
    AddLabel("Title", 34, 85, 0);
    AddDropDown("Title", 153, 82, 65, 19, GuestTitleItems());
    AddLabel("First Name", 34, 107, 0);
    AddTextBox("FirstName", 153, 104, 193, 19);
    AddLabel("Middle Names", 34, 129, 0);
    AddTextBox("MiddleNames", 153, 126, 193, 19);
    AddLabel("Last Name", 34, 151, 0);
    AddTextBox("LastName", 153, 148, 193, 19);
    AddLabel("Email:", 34, 174, 0);
    AddTextBox("Email", 153, 171, 193, 19);
    AddLabel("Invitation Status", 34, 197, 0);
    // When editing, the status list is 3 pixels narrower.
    AddDropDown("InvitationStatus", 153, 194, editing ? 190 : 193, 19, InvitationStatusItems());
    AddLabel("Child?", 34, 229, 0);
    AddDropDown("Child", 153, 226, 65, 19, YesNoItems());
    AddLabel("Vegetarian?", 34, 252, 0);
    AddDropDown("Vegetarian", 153, 249, 65, 19, YesNoItems());
    AddLabel("Describe additional dietary requirements below:", 34, 273, 0);
    AddTextBox("SpecialRequirements", 32, 292, 335, 19);
    AddLabel("Guest's Birthday (optional):", 34, 446, 0);
    AddDropDown("BirthdayDay", 219, 445, 57, 19, BirthdayDayItems());
    AddDropDown("BirthdayMonth", 283, 445, 83, 19, BirthdayMonthItems());
    AddSeparator("HORIZONTAL", 20, 219, 360);
    AddSeparator("HORIZONTAL", 20, 315, 360);
    AddSeparator("HORIZONTAL", 20, 434, 360);
    if (!editing)
        AddAcceptCancelRow();
    // When editing, the label moves 3 pixels to the right.
    AddLabel("Invite To", editing ? 37 : 34, 325, 0);
    AddLabel("Service:", 47, 345, 0);
    AddLabel("Reception:", 47, 367, 0);
    AddLabel("Evening Reception:", 47, 389, 0);
    AddLabel("Guest will be seated at reception:", 47, 411, 0);
    AddCheckBox("Service", 176, 341, 17, 20);
    AddCheckBox("Reception", 176, 363, 17, 20);
    AddCheckBox("EveningReception", 176, 385, 17, 20);
    AddCheckBox("SeatingRequired", 272, 407, 17, 20);
    if (editing)
        AddAcceptCancelRow();
    for (const char* key : {"Child", "Vegetarian", "InvitationStatus"})
        DropDown(key)->m_Editable = false;
    if (editing)
        for (const char* key : {"BirthdayDay", "BirthdayMonth"})
            DropDown(key)->m_Editable = false;
    m_ElementsCreated = true;
}

void frmGuestDetailsPopup::OnPaint()
{
    frmGuestPopup::OnPaint();
    // The flag is cleared before the help is queued, so later paints do not show it again.
    if (m_ShowHelp && !m_HelpText.IsEmpty()) {
        m_ShowHelp = false;
        ShowHelpAfterPaint(m_HelpText, 360, 320);
    }
}

// The checks run in order: the Child list, the status list, then the events. If Child fails,
// nothing has been copied yet. If no event is ticked, the e-mail and the four Yes/No fields have
// already been updated.
bool frmGuestDetailsPopup::TakeCheckedInputs()
{
    // Only Child and the status must match a list item. Vegetarian and the birthday lists are not
    // checked here.
    if (!DropDown("Child")->IsTextInList()) {
        ShowNotice(this, "Please select a value from the drop down list for the 'Child' field.");
        return false;
    }
    if (!DropDown("InvitationStatus")->IsTextInList()) {
        ShowNotice(this, "Please select a value from the drop down list for the 'Invitation Status' field.");
        return false;
    }
    m_Email = Text("Email");
    m_Service = YesNo("Service");
    m_Reception = YesNo("Reception");
    m_EveningReception = YesNo("EveningReception");
    m_SeatingRequired = YesNo("SeatingRequired");
    // This is the same events rule as the attendance page, and seating does not count toward it.
    if (m_Service == "No" && m_Reception == "No" && m_EveningReception == "No") {
        ShowNotice(this, GUEST_INVITE_NOTICE);
        return false;
    }
    m_Title = Text("Title");
    m_FirstName = Text("FirstName");
    m_MiddleNames = Text("MiddleNames");
    m_LastName = Text("LastName");
    m_Child = Text("Child");
    m_Vegetarian = Text("Vegetarian");
    m_SpecialDietaryRequirements = Text("SpecialRequirements");
    m_InvitationStatus = Text("InvitationStatus");
    m_BirthdayDay = Text("BirthdayDay");
    m_BirthdayMonth = Text("BirthdayMonth");
    return true;
}

// The address, postcode and phone positions are passed as empty strings. Only this popup's own
// fields are packed into the record.
CGuestRecord frmGuestDetailsPopup::Details(int id) const
{
    CGuestRecord guest;
    guest.SetFields(id, m_Title, m_FirstName, m_MiddleNames, m_LastName, "", "", "", "", "", "", m_Child, 0, 0, "",
                    "", m_InvitationStatus, m_Service, m_Reception, m_EveningReception, m_SeatingRequired, "", m_Email,
                    m_Vegetarian, m_SpecialDietaryRequirements, m_BirthdayDay, m_BirthdayMonth);
    return guest;
}
