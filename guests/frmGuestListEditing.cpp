// Editing and deleting the selected entry of the guest list. The selection
// is looked for in one order: the guests of no family, then the guests of
// the family whose guest was selected last, then the families. A change of
// several statements is written in one transaction; one that fails leaves
// the tables and the lists as they were and says so once.

#include "guests/frmGuestList.h"

#include "guests/GuestBirthdayItem.h"
#include "guests/GuestPopupRules.h"
#include "guests/frmEditFamily.h"
#include "guests/frmEditGuest.h"
#include "guests/frmEditGuestAttendance.h"
#include "guests/frmEditGuestContact.h"

#include "plan/guests/CGuestEditing.h"
#include "plan/guests/CGuestRemoval.h"

#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "data/DatabaseRoutines.h"

#include <memory>
#include <vector>

// Looks for the selection in three places, in order, and edits every selected row it finds in the
// first place that has one. The found flag stops the later searches, so a selected family is
// edited only when no guest row is selected.
void frmGuestList::EditSelected()
{
    bool found = false;
    for (int k = 0; k < m_UngroupedCount; ++k)
        if (m_GuestRows.IsSelected(m_UngroupedGuests[k].m_ID)) {
            found = true;
            EditUngroupedGuest(k);
        }
    // Only the family whose guest was selected last is searched, and only when that index is
    // within the family array. If m_GuestFamilyIndex is -1, this search is skipped.
    if (!found && m_GuestFamilyIndex >= 0 && m_GuestFamilyIndex < m_FamilyCount) {
        CFamilyRecord& family = m_Families[m_GuestFamilyIndex];
        for (int j = 0; j < family.m_GuestCount; ++j)
            if (m_GuestRows.IsSelected(family.m_Guests[j].m_ID)) {
                found = true;
                EditFamilyGuest(m_GuestFamilyIndex, j);
            }
    }
    if (!found)
        for (int i = 0; i < m_FamilyCount; ++i)
            if (m_FamilyRows.IsSelected(m_Families[i].m_ID))
                EditFamily(i);
}

// A two-page edit of a guest who belongs to no family: contact details first, then attendance.
// Cancelling the first page leaves the guest and the tables untouched.
void frmGuestList::EditUngroupedGuest(int index)
{
    CGuestRecord& guest = m_UngroupedGuests[index];
    auto contact = std::make_unique<frmEditGuestContact>(this);
    // The raw page pointer is valid only while the unique_ptr lives, so it is cleared on every
    // path out of this method.
    m_EditGuestContactPage = contact.get();
    contact->m_OldFirstName = guest.m_FirstName;
    contact->m_OldLastName = guest.m_LastName;
    contact->m_Title = guest.m_Title;
    contact->m_FirstName = guest.m_FirstName;
    contact->m_MiddleNames = guest.m_MiddleNames;
    contact->m_LastName = guest.m_LastName;
    contact->Address() = guest.Address();
    contact->m_Email = guest.m_Email;
    contact->m_GuestID = guest.m_ID;
    if (contact->DoModal() != IDOK) {
        m_EditGuestContactPage = nullptr;
        return;
    }
    auto attendance = std::make_unique<frmEditGuestAttendance>(this);
    m_EditGuestAttendancePage = attendance.get();
    // The attendance page takes its names from the contact page. That way it carries any names
    // just edited, next to the names the guest had before.
    attendance->m_OldFirstName = contact->m_OldFirstName;
    attendance->m_OldLastName = contact->m_OldLastName;
    attendance->m_FirstName = contact->m_FirstName;
    attendance->m_LastName = contact->m_LastName;
    attendance->m_Child = guest.m_Child;
    attendance->m_Vegetarian = guest.m_Vegetarian;
    attendance->m_SpecialDietaryRequirements = guest.m_SpecialDietaryRequirements;
    attendance->m_Service = guest.m_Service;
    attendance->m_Reception = guest.m_Reception;
    attendance->m_EveningReception = guest.m_EveningReception;
    attendance->m_SeatingRequired = guest.m_SeatingRequired;
    attendance->m_InvitationStatus = guest.m_InvitationStatus;
    attendance->m_BirthdayDay = guest.m_BirthdayDay;
    attendance->m_BirthdayMonth = guest.m_BirthdayMonth;
    attendance->m_Bride = guest.m_Bride;
    attendance->m_Groom = guest.m_Groom;
    attendance->m_GuestID = guest.m_ID;
    if (attendance->DoModal() == IDOK) {
        const frmEditGuestContact& c = *contact;
        const frmEditGuestAttendance& a = *attendance;
        // Both pages are written in one call. The in-memory record below changes only when that
        // call returns true, so a failed save leaves the row showing what is stored.
        if (CGuestEditing::EditUngroupedGuest(a.WizardGuest(c, guest.m_ID), a.Removals().Places(), a.m_OldFirstName,
                                              a.m_OldLastName, BirthdayDateOf(a.m_BirthdayDay, a.m_BirthdayMonth))) {
            // Table number, seating position and notes are kept from the existing record, because
            // neither page edits them.
            guest.SetFields(guest.m_ID, c.m_Title, c.m_FirstName, c.m_MiddleNames, c.m_LastName, c.m_Address1,
                            c.m_Address2, c.m_Address3, c.m_County, c.m_Postcode, c.m_Phone, a.m_Child,
                            guest.m_TableNumber, guest.m_SeatingPosition, "", "", a.m_InvitationStatus, a.m_Service,
                            a.m_Reception, a.m_EveningReception, a.m_SeatingRequired, guest.m_MyNotes, c.m_Email,
                            a.m_Vegetarian, a.m_SpecialDietaryRequirements, a.m_BirthdayDay, a.m_BirthdayMonth);
            // The e-mail button follows the saved address: an empty address disables it.
            m_ToolButtons.SetButtonDisabled("EmailGuest", guest.m_Email.IsEmpty());
        } else {
            ShowNotice(this, GUEST_NOT_SAVED);
        }
    }
    // Reached after the attendance page closes, whether it ended with OK or Cancel, so both page
    // pointers are cleared before the pages are destroyed.
    m_EditGuestAttendancePage = nullptr;
    m_EditGuestContactPage = nullptr;
    Invalidate(FALSE);
}

// Edits a guest inside a family in one popup. On OK the in-memory record takes the popup's values;
// on Cancel it stays as it was.
void frmGuestList::EditFamilyGuest(int familyIndex, int index)
{
    CFamilyRecord& family = m_Families[familyIndex];
    CGuestRecord& guest = family.m_Guests[index];
    auto popup = std::make_unique<frmEditGuest>(this);
    // Set only while the popup is modal and cleared before the unique_ptr destroys it.
    m_EditGuestPopup = popup.get();
    popup->m_FamilyID = family.m_ID;
    popup->m_GuestID = guest.m_ID;
    popup->m_Title = guest.m_Title;
    popup->m_FirstName = guest.m_FirstName;
    popup->m_MiddleNames = guest.m_MiddleNames;
    popup->m_LastName = guest.m_LastName;
    popup->m_Child = guest.m_Child;
    popup->m_InvitationStatus = guest.m_InvitationStatus;
    popup->m_Vegetarian = guest.m_Vegetarian;
    popup->m_SpecialDietaryRequirements = guest.m_SpecialDietaryRequirements;
    popup->m_Service = guest.m_Service;
    popup->m_Reception = guest.m_Reception;
    popup->m_EveningReception = guest.m_EveningReception;
    popup->m_SeatingRequired = guest.m_SeatingRequired;
    popup->m_Email = guest.m_Email;
    popup->m_BirthdayDay = guest.m_BirthdayDay;
    popup->m_BirthdayMonth = guest.m_BirthdayMonth;
    if (popup->DoModal() == IDOK) {
        const frmEditGuest& p = *popup;
        guest.m_Title = p.m_Title;
        guest.m_FirstName = p.m_FirstName;
        guest.m_MiddleNames = p.m_MiddleNames;
        guest.m_LastName = p.m_LastName;
        guest.m_Child = p.m_Child;
        guest.m_Vegetarian = p.m_Vegetarian;
        guest.m_SpecialDietaryRequirements = p.m_SpecialDietaryRequirements;
        guest.m_Email = p.m_Email;
        guest.m_InvitationStatus = p.m_InvitationStatus;
        guest.m_Service = p.m_Service;
        guest.m_Reception = p.m_Reception;
        guest.m_EveningReception = p.m_EveningReception;
        guest.m_SeatingRequired = p.m_SeatingRequired;
        guest.m_BirthdayDay = p.m_BirthdayDay;
        guest.m_BirthdayMonth = p.m_BirthdayMonth;
        m_ToolButtons.SetButtonDisabled("EmailGuest", guest.m_Email.IsEmpty());
        Invalidate(FALSE);
    }
    m_EditGuestPopup = nullptr;
}

// Edits a family's name and shared address through one popup. The family's guests are not touched.
void frmGuestList::EditFamily(int index)
{
    CFamilyRecord& family = m_Families[index];
    auto popup = std::make_unique<frmEditFamily>(this);
    m_EditFamilyPopup = popup.get();
    popup->m_FamilyID = family.m_ID;
    popup->m_FamilyName = family.m_FamilyName;
    popup->Address() = family.Address();
    if (popup->DoModal() == IDOK) {
        // A renamed family keeps its place until the list is loaded again.
        family.m_FamilyName = popup->m_FamilyName;
        family.Address() = popup->Address();
        Invalidate(FALSE);
    }
    m_EditFamilyPopup = nullptr;
}

// --- deleting

bool frmGuestList::AskToDelete(const CString& question)
{
    // Shows a yes/no popup with the given text and returns true only for OK. m_ConfirmPopup points
    // at the popup only while it is open.
    auto confirm = std::make_unique<frmConfirm>(this);
    m_ConfirmPopup = confirm.get();
    confirm->m_Message = question;
    bool yes = confirm->DoModal() == IDOK;
    m_ConfirmPopup = nullptr;
    return yes;
}

// Adds a budget note to a delete question. For example, costs = 1 gives "...for 1 cost in your
// budget. It will be paid...", and costs = 3 gives "...3 costs... They will be paid...".
CString frmGuestList::PaidCostsNote(const CString& payers, int costs)
{
    // Zero or a negative count adds nothing to the question.
    if (costs <= 0)
        return CString();
    return CString::Formatted("\r\n\r\nNote: %s for %i %s in your budget. %s will be paid by the main payer "
                              "instead.",
                              payers, costs, costs == 1 ? "cost" : "costs", costs == 1 ? "It" : "They");
}

// Asks before removing one guest, then removes the guest. Returns true only when the user agreed
// and the removal succeeded; the caller then drops the row.
bool frmGuestList::DeleteGuestRows(const CGuestRecord& guest)
{
    // A seated guest gets an extra line warning that the seating plan loses the guest too.
    // Example: "Do you wish to remove Ann Lee from your guest list?"
    const bool seated = CGuestRemoval::IsSeated(guest.m_ID);
    CString question = "Do you wish to remove " + guest.m_FirstName + " " + guest.m_LastName +
                       (seated ? " from your guest list?\r\n\r\nNote: This guest will also be removed from your "
                                 "seating plan."
                               : " from your guest list?");
    question += PaidCostsNote("This guest pays", CGuestRemoval::CountPaidCosts(guest.m_ID));
    if (!AskToDelete(question))
        return false;
    // A failed removal shows one notice and returns false, so the caller keeps the row in the
    // list.
    if (!CGuestRemoval::RemoveGuest(guest.m_ID)) {
        ShowNotice(this, GUEST_NOT_SAVED);
        return false;
    }
    return true;
}

// Same rule as DeleteGuestRows, for a whole family: the family's paid costs are counted across its
// guests, and true means the family is gone from the tables.
bool frmGuestList::DeleteFamilyRows(const CFamilyRecord& family)
{
    if (!AskToDelete("Do you wish to remove the family " + family.m_FamilyName +
                     " from your guest list. All guests that are part of this family will also be removed." +
                     PaidCostsNote("The guests of this family pay", CGuestRemoval::CountFamilyPaidCosts(family.m_ID))))
        return false;
    if (!CGuestRemoval::RemoveFamily(family.m_ID)) {
        ShowNotice(this, GUEST_NOT_SAVED);
        return false;
    }
    return true;
}

// Run after each successful delete. The deleted row was the selection, so the buttons that act on
// a selection are disabled before the row state is dropped and the rows are laid out again.
void frmGuestList::AfterDelete()
{
    m_ToolButtons.SetButtonDisabled("Edit", true);
    m_ToolButtons.SetButtonDisabled("Delete", true);
    m_ToolButtons.SetButtonDisabled("AddGuest", true);
    DropStateOfGoneRows();
    LayoutRows();
    Invalidate(FALSE);
}

void frmGuestList::DeleteSelected()
{
    bool found = false;
    for (int k = 0; k < m_UngroupedCount; ++k) {
        if (!m_GuestRows.IsSelected(m_UngroupedGuests[k].m_ID))
            continue;
        found = true;
        if (DeleteGuestRows(m_UngroupedGuests[k])) {
            // RemoveAt(k--) makes the ++k revisit the same index, which now holds the next guest.
            // Example: with three guests and guest 1 selected, k goes 1 → 0 → 1, and index 1 now
            // holds the old guest 2. The count shrinks in step so the loop stops at the new end.
            m_UngroupedGuests.RemoveAt(k--);
            --m_UngroupedCount;
            AfterDelete();
        }
    }
    // As in EditSelected, only the family of the last selected guest is searched, and only when
    // nothing was found among the ungrouped guests.
    if (!found && m_GuestFamilyIndex >= 0 && m_GuestFamilyIndex < m_FamilyCount) {
        CFamilyRecord& family = m_Families[m_GuestFamilyIndex];
        for (int j = 0; j < family.m_GuestCount; ++j) {
            if (!m_GuestRows.IsSelected(family.m_Guests[j].m_ID))
                continue;
            found = true;
            if (DeleteGuestRows(family.m_Guests[j])) {
                family.m_Guests.RemoveAt(j--);
                --family.m_GuestCount;
                AfterDelete();
            }
        }
    }
    if (!found)
        for (int i = 0; i < m_FamilyCount; ++i) {
            if (!m_FamilyRows.IsSelected(m_Families[i].m_ID))
                continue;
            if (DeleteFamilyRows(m_Families[i])) {
                // Same decrement-and-revisit step as for guests. A family whose removal was
                // refused or failed stays in place, and i moves past it.
                m_Families.RemoveAt(i--);
                --m_FamilyCount;
                AfterDelete();
            }
        }
    // Stage 8 waits for the delete. Moving it to 9 makes the next paint show the closing tutorial
    // text.
    if (m_HelpStage == 8)
        m_HelpStage = 9;
}
