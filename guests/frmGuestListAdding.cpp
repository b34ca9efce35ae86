// Adding to the guest list: the add commands run their popups, and the
// entry a popup added is taken into the lists at once, selected and in
// view. New ids come from the inserts themselves; a write that fails adds
// nothing to the lists and says so once.

#include "guests/frmGuestList.h"

#include "guests/GuestBirthdayItem.h"
#include "guests/GuestPopupRules.h"
#include "guests/frmAddFamily.h"
#include "guests/frmAddFamilyMember.h"
#include "guests/frmAddGuestAttendance.h"
#include "guests/frmAddGuestContact.h"
#include "guests/frmQuickAddFamily.h"

#include "plan/guests/CGuestAdding.h"

#include "framework/CNotice.h"

#include <memory>

// Moves the walkthrough only from the expected stage, so a repeated or out-of-order step changes
// nothing. The new stage is stored under "GuestList", the key OnInitDialog reads back.
void frmGuestList::MoveHelpStage(int from, int to)
{
    if (m_HelpStage != from)
        return;
    m_HelpStage = to;
    CHelpStages::Store("GuestList", to);
}

// A selected ungrouped section, or any selected ungrouped guest, opens the two-page ungrouped
// wizard. Otherwise a selected guest of the family at m_GuestFamilyIndex, or failing that the
// first selected family, gets a new member. With nothing selected, nothing opens.
void frmGuestList::RunAddGuest()
{
    bool ungrouped = m_UngroupedSelected;
    for (int k = 0; k < m_UngroupedCount; ++k)
        ungrouped = ungrouped || m_GuestRows.IsSelected(m_UngroupedGuests[k].m_ID);
    if (ungrouped) {
        auto contact = std::make_unique<frmAddGuestContact>(this);
        // The pointers are set while each modal runs, so OnTutorialDone and the screen messages
        // can reach the pages. They are cleared after DoModal returns and before the unique_ptr
        // frees the page.
        m_AddGuestContactPage = contact.get();
        if (contact->DoModal() == IDOK) {
            auto attendance = std::make_unique<frmAddGuestAttendance>(this);
            m_AddGuestAttendancePage = attendance.get();
            attendance->m_FirstName = contact->m_FirstName;
            attendance->m_LastName = contact->m_LastName;
            // AddUngroupedGuest reads both pages through the stored pointers, so it must run
            // before they are reset.
            if (attendance->DoModal() == IDOK)
                AddUngroupedGuest();
            m_AddGuestAttendancePage = nullptr;
        }
        m_AddGuestContactPage = nullptr;
        return;
    }

    int family = -1;
    bool familySelected = false;
    // m_GuestFamilyIndex may be left from an earlier selection, so it is checked against the
    // count.
    if (m_GuestFamilyIndex >= 0 && m_GuestFamilyIndex < m_FamilyCount) {
        const CFamilyRecord& record = m_Families[m_GuestFamilyIndex];
        for (int j = 0; j < record.m_GuestCount; ++j)
            if (m_GuestRows.IsSelected(record.m_Guests[j].m_ID))
                family = m_GuestFamilyIndex;
    }
    // Reached only when no guest matched; stops at the first selected family and records that a
    // family itself was chosen.
    for (int i = 0; i < m_FamilyCount && family < 0; ++i)
        if (m_FamilyRows.IsSelected(m_Families[i].m_ID)) {
            family = i;
            familySelected = true;
        }
    if (family < 0)
        return;

    const CFamilyRecord& record = m_Families[family];
    auto popup = std::make_unique<frmAddFamilyMember>(this);
    m_AddFamilyMemberPopup = popup.get();
    popup->m_FamilyID = record.m_ID;
    popup->m_DefaultLastName = record.m_FamilyName;
    if (record.m_GuestCount > 0) {
        // The family's first guest gives the likely events.
        const CGuestRecord& first = record.m_Guests[0];
        popup->m_Service = first.m_Service;
        popup->m_Reception = first.m_Reception;
        popup->m_EveningReception = first.m_EveningReception;
        popup->m_SeatingRequired = first.m_SeatingRequired;
    } else {
        // A family with no guests yet gets "Yes" for every event.
        popup->m_Service = popup->m_Reception = popup->m_EveningReception = popup->m_SeatingRequired = "Yes";
    }
    // Help shows only at stage 4, and only when a family rather than a guest was selected.
    popup->m_ShowHelp = familySelected && m_HelpStage == 4;
    if (popup->DoModal() == IDOK)
        OnFamilyMemberAdded();
    m_AddFamilyMemberPopup = nullptr;
}

void frmGuestList::RunAddFamily()
{
    auto popup = std::make_unique<frmAddFamily>(this);
    m_AddFamilyPopup = popup.get();
    bool tutorial = m_HelpStage == 2;
    popup->m_ShowHelp = tutorial;
    if (popup->DoModal() == IDOK)
        OnFamilyAdded();
    m_AddFamilyPopup = nullptr;
    // OnFamilyAdded's MoveHelpStage(1, 2) does nothing at stage 2, so this is the only line that
    // moves stage 2 on.
    if (tutorial)
        MoveHelpStage(2, 3); // added or not
}

void frmGuestList::RunQuickAddFamily()
{
    auto popup = std::make_unique<frmQuickAddFamily>(this);
    m_QuickAddFamilyPopup = popup.get();
    if (popup->DoModal() == IDOK)
        OnQuickFamilyAdded();
    m_QuickAddFamilyPopup = nullptr;
}

void frmGuestList::AddUngroupedGuest()
{
    const frmAddGuestContact& contact = *m_AddGuestContactPage;
    const frmAddGuestAttendance& attendance = *m_AddGuestAttendancePage;
    // The write comes first; a non-positive id means it failed and the lists stay unchanged. The
    // record is built from the pages with id 0 for the write, then again below with the returned
    // id for the list.
    int id = CGuestAdding::AddUngroupedGuest(attendance.WizardGuest(contact, 0), attendance.m_WeddingParty,
                                             BirthdayDateOf(attendance.m_BirthdayDay, attendance.m_BirthdayMonth));
    if (id <= 0) {
        ShowNotice(this, GUEST_NOT_SAVED);
        return;
    }

    m_UngroupedGuests.SetAtGrow(m_UngroupedCount, CGuestRecord());
    CGuestRecord& guest = m_UngroupedGuests[m_UngroupedCount];
    ++m_UngroupedCount;
    guest = attendance.WizardGuest(contact, id);
    // The section is expanded and scrolled to before the layout, so the new row is visible.
    m_UngroupedExpanded = true;
    ScrollToUngrouped();
    ClearSelection();
    // Selection is by id; the count was already incremented, so count minus one is the appended
    // guest.
    m_GuestRows.SetSelected(m_UngroupedGuests[m_UngroupedCount - 1].m_ID, true);
    LayoutRows();
    m_ToolButtons.SetButtonDisabled("Edit", false);
    m_ToolButtons.SetButtonDisabled("AddGuest", false);
    m_ToolButtons.SetButtonDisabled("Delete", false);
    // E-mail is enabled only when an address was typed.
    m_ToolButtons.SetButtonDisabled("EmailGuest", contact.m_Email.IsEmpty());
    Invalidate(FALSE);
}

void frmGuestList::OnFamilyMemberAdded()
{
    const frmAddFamilyMember& popup = *m_AddFamilyMemberPopup;
    // The family is looked up by id; if it is gone, no guest is added, but the list is still laid
    // out and repainted.
    int family = FamilyIndexOf(popup.m_FamilyID);
    if (family >= 0) {
        CFamilyRecord& record = m_Families[family];
        record.AddGuest(popup.m_NewGuestID, popup.m_Title, popup.m_FirstName, popup.m_MiddleNames, popup.m_LastName,
                        popup.m_Child, popup.m_InvitationStatus, popup.m_Service, popup.m_Reception,
                        popup.m_EveningReception, popup.m_SeatingRequired, popup.m_Email, popup.m_Vegetarian,
                        popup.m_SpecialDietaryRequirements, popup.m_BirthdayDay, popup.m_BirthdayMonth);
        // After the layout and scroll, the selection is cleared and set again by id, with the
        // family expanded so the new last row is in view.
        SelectFamilyGuest(family, record.m_GuestCount - 1);
    }
    LayoutRows();
    if (family >= 0) {
        ScrollToFamily(family);
        ClearSelection();
        CFamilyRecord& record = m_Families[family];
        m_FamilyRows.SetExpanded(record.m_ID, true);
        m_GuestRows.SetSelected(record.m_Guests[record.m_GuestCount - 1].m_ID, true);
    }
    Invalidate(FALSE);
    MoveHelpStage(4, 5);
}

// Names are lowered and compared in order. With "adams", "Brown", "carter" and a new "Baker",
// "brown" is the first name greater than "baker", so the index is 1. An equal name does not count
// as greater, so a new family goes after its namesakes; an empty list gives 0.
int frmGuestList::NewFamilyIndex(const CString& familyName) const
{
    CString name = familyName;
    name.MakeLower();
    for (int i = 0; i < m_FamilyCount; ++i) {
        CString other = m_Families[i].m_FamilyName;
        other.MakeLower();
        if (other.Compare(name) > 0)
            return i;
    }
    return m_FamilyCount;
}

int frmGuestList::InsertNewFamily(int id, const CFamilyFields& family)
{
    int index = NewFamilyIndex(family.m_FamilyName);
    // InsertAt needs the array to be at least as long as the count. Any unused tail beyond the
    // count, left from the initial size of ten, is shifted too.
    if (m_Families.GetSize() < m_FamilyCount)
        m_Families.SetSize(m_FamilyCount);
    m_Families.InsertAt(index, CFamilyRecord());
    ++m_FamilyCount;
    // A new family's guests, if any, come from the popup that stored them.
    m_Families[index].SetFields(id, family.m_FamilyName, family.Address(), CString());
    SelectFamily(index);
    return index;
}

void frmGuestList::OnFamilyAdded()
{
    const frmAddFamily& popup = *m_AddFamilyPopup;
    // The popup itself is passed as the family fields.
    int index = InsertNewFamily(popup.m_NewFamilyID, popup);
    LayoutRows();
    ClearSelection();
    m_FamilyRows.SetSelected(m_Families[index].m_ID, true);
    // Asks a later step to bring the selection into view rather than scrolling here.
    m_ScrollToSelection = true;
    Invalidate(FALSE);
    MoveHelpStage(1, 2);
}

void frmGuestList::OnQuickFamilyAdded()
{
    const frmQuickAddFamily& popup = *m_QuickAddFamilyPopup;
    // The quick popup is likewise passed as the family fields.
    int index = InsertNewFamily(popup.m_NewFamilyID, popup);

    // The popup stored the members with the family.
    CFamilyRecord& family = m_Families[index];
    // Each member gets fixed values: status "Unsent", all four events "Yes", vegetarian "No", and
    // the other fields empty.
    for (int n = 0; n < popup.m_MemberCount; ++n)
        family.AddGuest(popup.m_MemberIDs[n], "", popup.m_FirstNames[n], "", popup.m_LastNames[n],
                        popup.m_ChildFlags[n], "Unsent", "Yes", "Yes", "Yes", "Yes", "", "No", "", "", "");
    m_FamilyRows.SetExpanded(family.m_ID, true);
    m_ScrollToSelection = true;
    ClearSelection();
    m_FamilyRows.SetSelected(family.m_ID, true);
    LayoutRows();
    Invalidate(FALSE);
}

// Each screen message acts only while its popup pointer is set. It returns true even when the
// popup is absent, so a screen message never falls through to OnFormMessage.
bool frmGuestList::OnScreenMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GUESTLIST_FAMILYADDED:
        if (m_AddFamilyPopup)
            OnFamilyAdded();
        return true;
    case WM_GUESTLIST_MEMBERADDED:
        if (m_AddFamilyMemberPopup)
            OnFamilyMemberAdded();
        return true;
    case WM_GUESTLIST_GUESTADDED:
        // AddUngroupedGuest reads both wizard pages, so both must be open.
        if (m_AddGuestContactPage && m_AddGuestAttendancePage)
            AddUngroupedGuest();
        return true;
    case WM_GUESTLIST_SHOWADDFAMILY:
        if (m_AddFamilyPopup)
            m_AddFamilyPopup->ShowWindow(SW_SHOW);
        return true;
    case WM_GUESTLIST_CLOSEADDFAMILY:
        if (m_AddFamilyPopup)
            m_AddFamilyPopup->DestroyWindow();
        return true;
    default:
        return OnFormMessage(message, wParam, lParam);
    }
}
