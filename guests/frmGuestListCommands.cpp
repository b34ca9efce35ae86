// The guest list's presses: the tool and caption buttons, a press in the
// list (select, expand or collapse, Shift-click to move a guest's
// invitation status on), the double-click, and the help window.

#include "guests/frmGuestList.h"

#include "plan/guests/CGuestEditing.h"

#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "shell/frmHyperHelp.h"
#include "textbox/MousePosition.h"
#include "data/DatabaseRoutines.h"
#include "framework/LinkOpening.h"

namespace {

// The screen key given to RequestScreen by the Up To and Home commands.
const char* const SCREEN_KEY = "GUESTLIST";

// The next status of the Shift-click cycle; any other text stays.
CString NextInvitationStatus(const CString& status)
{
    if (status == "Unsent")
        return "Sent";
    if (status == "Sent")
        return "Accepted";
    if (status == "Accepted")
        return "Unsent";
    return status;
}

struct CHelpEntry {
    const char* m_Question;
    const char* m_Answer;
};

// Passed to the help window in this order each time it opens.
const CHelpEntry HELP[] = {
    {"Can you tell me more about the Guest List form?",
     "Your Orvanta guest list allows you to group guests into family units. In Orvanta, a family unit is defined as "
     "'any group sharing an address and telephone number'. Family members within a family group can have different "
     "surnames. There are no rigid rules as to which guests belong to a family unit, so feel free to split family "
     "members that share a house into two family units if it is more convenient.\r\n\r\nYour guest list is used in "
     "other parts of Orvanta, such as the catering planner and the seating planner. We recommend completing as much "
     "of your guest list as possible before using these forms."},
    {"How do I add a family to my guest list?",
     "Click the 'Add a family' icon and fill in the details on the pop up form that appears. Note: the address and "
     "telephone number details will be shared by any guest that you place into a family."},
    {"How do I add a guest to my guest list?",
     "Typically a guest will be placed into a family. Once you have created a family, highlight it by clicking on "
     "the family name, and then click the 'Add a guest' icon. Complete the details for the guest in the popup form "
     "that appears, and click the 'Accept' button."},
    {"Is there a quicker way to add a family to my guest list?",
     "The 'Add Family (Quick)' icon allows you to add up to six guests into a newly created family in a single "
     "form. Note, however, that this leaves many guest details incomplete. To complete these details later, "
     "highlight a guest and click the 'Edit' icon.\r\n\r\nThe 'Add Family (Quick)' method assumes that the guests "
     "will be coming to all of your events."},
    {"Why should I specify the guest's birthday?",
     "If you specify the date of a guest's birthday, a pop-up reminder will appear at the bottom right of your "
     "computer screen in advance of the birthday. You do not need to be running Orvanta for this reminder to "
     "appear. Fill out the Birthday fields, and you will never forget a birthday again!"},
    {"Is there a quick way to change the invitation status of a guest?",
     "You can quickly change the invitation status of any guest by holding down the 'Shift' key and left-clicking "
     "on the invitation status of a guest on the guest list form."},
    {"When should I use the 'Ungrouped Guests' family?",
     "At the bottom of your guest list is a family named 'Ungrouped Guests'. If you have invited anyone to your "
     "wedding that doesn't fit neatly into a family group, you can add them into the Ungrouped Guests family."
     "\r\n\r\nWhen adding a guest to the Ungrouped Guests family, you will be asked to specify all of their "
     "details, including address and telephone number."},
    {"There are some letters that appear at the right hand side of each guest in the list. What are these?",
     "The letters give you extra feedback about each guest as follows: \r\n\r\n"
     " 'c' - this guest is a child.\r\n"
     " 's' - this guest is attending your service.\r\n"
     "'r' - this guest is attending your reception.\r\n"
     " 'e' - this guest is attending your evening reception.\r\n"
     " 'd' - this guest has special dietary needs (hover the mouse pointer over the note to the left of the "
     "letters to see a descrpition.)\r\n"
     " 'v' - this guest is a vegetarian."},
    {"I want to see all the guests in all the families I have created. Can I do this?",
     "Yes. At the top of the screen are two icons named 'Expand All' and 'Collapse All'. Click the relevant icon to "
     "show or hide the guests in all the families you have created."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears "
     "choose a location to save the text file."},
};

} // namespace

void frmGuestList::AddToolCommands()
{
    // Up To and Home both lead to the title screen. The keys must match those that
    // OnElementClick's Press finds among the tool buttons.
    m_ToolCommands.Add("UpTo", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .AddLast("Help", [this] { OpenHelpWindow(); })
        .Add("Print", [this] { PrintList(); })
        .Add("PrintToFile", [this] { PrintListToFile(); })
        .AddLast("AddGuest", [this] { RunAddGuest(); })
        .AddLast("AddFamilyGroup", [this] { RunAddFamily(); })
        .AddLast("QuickAddFamily", [this] { RunQuickAddFamily(); })
        .AddLast("Edit", [this] { EditSelected(); })
        .AddLast("Delete", [this] { DeleteSelected(); })
        .Add("EmailGuest", [this] { EmailSelectedGuest(); })
        .Add("ExpandAll", [this] { SetAllExpanded(true); })
        .Add("CollapseAll", [this] { SetAllExpanded(false); });
}

void frmGuestList::OnElementButtonUp(UINT flags, CPoint point)
{
    // Only forwards to the base.
    frmBase::OnElementButtonUp(flags, point);
}

// The base runs first. A press below the top 25 pixels and outside the strips then clears the
// selection and disables four buttons. The hit test decides what else happens; a press the test
// already handled, or one on a tool button, stops there. The rest act on the hit code.
void frmGuestList::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);

    // A press in the list clears the selection; the strips of the expand
    // boxes and of the scroll bar keep it, and so do the buttons above.
    bool inStrips = point.y >= 71 && point.y <= 545 &&
                    ((point.x >= 22 && point.x <= 40) || (point.x >= 472 && point.x <= 507));
    if (point.y > 25 && !inStrips) {
        ClearSelection();
        m_ToolButtons.SetButtonDisabled("Edit", true);
        m_ToolButtons.SetButtonDisabled("EmailGuest", true);
        m_ToolButtons.SetButtonDisabled("AddGuest", true);
        m_ToolButtons.SetButtonDisabled("Delete", true);
    }

    // The hit test reads the position of the press being handled.
    g_MouseX = point.x;
    g_MouseY = point.y;
    HitTest();
    // Reset here, so the next press starts fresh.
    if (m_ClickHandled) {
        m_ClickHandled = false;
        return;
    }

    if (m_ToolCommands.Press(m_ToolButtons))
        return;

    // -1 when the hit row is not a family; the cases check it before indexing.
    int family = FamilyIndexOf(m_Hit.m_HitRowID);
    switch (m_Hit.m_HitCode) {
    case HIT_FAMILY_EXPANDBOX:
        if (family < 0)
            break;
        // Collapsing keeps the current selection. Expanding also selects the family, scrolls to it
        // and enables every button but e-mail.
        if (m_FamilyRows.IsExpanded(m_Families[family].m_ID)) {
            m_FamilyRows.SetExpanded(m_Families[family].m_ID, false);
        } else {
            m_FamilyRows.SetExpanded(m_Families[family].m_ID, true);
            ClearSelection();
            m_FamilyRows.SetSelected(m_Families[family].m_ID, true);
            ScrollToFamily(family);
            SetSelectionButtons(true, true, true, true, false);
        }
        LayoutRows();
        Invalidate(FALSE);
        break;
    case HIT_INVITATIONBOX:
        // Only a Shift-press changes the status; a plain press on the box does nothing here.
        if (m_ShiftDown) {
            CycleInvitationStatus(m_Hit.m_HitRowID, m_Hit.m_HitSubRowID);
            Invalidate(FALSE);
        }
        break;
    case HIT_UNGROUPED_EXPANDBOX:
        if (m_UngroupedExpanded) {
            m_UngroupedExpanded = false;
        } else {
            m_UngroupedExpanded = true;
            ClearSelection();
            m_UngroupedSelected = true;
            // The ungrouped section can take new guests but cannot be edited or deleted.
            SetSelectionButtons(true, true, false, false, false);
            ScrollToUngrouped();
        }
        LayoutRows();
        Invalidate(FALSE);
        break;
    case HIT_FAMILY:
        ClearSelection();
        if (family >= 0)
            m_FamilyRows.SetSelected(m_Families[family].m_ID, true);
        SetSelectionButtons(true, true, true, true, false);
        FindSelectedRow();
        // Moves the walkthrough from 6 to 7 without storing it, unlike MoveHelpStage.
        if (m_HelpStage == 6)
            m_HelpStage = 7;
        Invalidate(FALSE);
        break;
    case HIT_UNGROUPED:
        ClearSelection();
        m_UngroupedSelected = true;
        SetSelectionButtons(true, true, false, false, false);
        Invalidate(FALSE);
        break;
    case HIT_GUEST: {
        ClearSelection();
        bool hasEmail = false;
        // The guest is matched by id within the hit's family, and e-mail is enabled only if that
        // guest has an address. m_GuestFamilyIndex keeps the family for RunAddGuest.
        if (family >= 0) {
            CFamilyRecord& record = m_Families[family];
            for (int j = 0; j < record.m_GuestCount; ++j)
                if (record.m_Guests[j].m_ID == m_Hit.m_HitSubRowID) {
                    m_GuestRows.SetSelected(record.m_Guests[j].m_ID, true);
                    hasEmail = !record.m_Guests[j].m_Email.IsEmpty();
                }
            m_GuestFamilyIndex = family;
        }
        SetSelectionButtons(true, true, true, true, hasEmail);
        FindSelectedRow();
        Invalidate(FALSE);
        break;
    }
    case HIT_LONEGUEST: {
        ClearSelection();
        bool hasEmail = false;
        // Ungrouped guests are matched by id alone, since they belong to no family.
        for (int k = 0; k < m_UngroupedCount; ++k)
            if (m_UngroupedGuests[k].m_ID == m_Hit.m_HitSubRowID) {
                m_GuestRows.SetSelected(m_UngroupedGuests[k].m_ID, true);
                hasEmail = !m_UngroupedGuests[k].m_Email.IsEmpty();
            }
        SetSelectionButtons(true, true, true, true, hasEmail);
        Invalidate(FALSE);
        break;
    }
    default:
        break;
    }
}

void frmGuestList::OnElementDoubleClick(UINT flags, CPoint point)
{
    g_MouseX = point.x;
    g_MouseY = point.y;
    HitTest();
    int code = m_Hit.m_HitCode;
    // A double-click on a family or guest edits the current selection; anywhere else it is handled
    // as another click.
    if (code == HIT_FAMILY || code == HIT_GUEST || code == HIT_LONEGUEST)
        EditSelected();
    else
        OnElementClick(flags, point);
}

void frmGuestList::CycleInvitationStatus(int familyId, int guestId)
{
    CGuestRecord* guest = nullptr;
    // Ungrouped guests are searched first, then the guests of the family with familyId.
    for (int k = 0; k < m_UngroupedCount; ++k)
        if (m_UngroupedGuests[k].m_ID == guestId)
            guest = &m_UngroupedGuests[k];
    int family = FamilyIndexOf(familyId);
    if (!guest && family >= 0)
        for (int j = 0; j < m_Families[family].m_GuestCount; ++j)
            if (m_Families[family].m_Guests[j].m_ID == guestId)
                guest = &m_Families[family].m_Guests[j];
    if (!guest)
        return;
    CString next = NextInvitationStatus(guest->m_InvitationStatus);
    // An unchanged status means there is nothing to write.
    if (next == guest->m_InvitationStatus)
        return;
    // Stored at once, so the next visit shows it too.
    if (!CGuestEditing::SetInvitationStatus(guestId, next)) {
        ShowNotice(this, "The invitation status could not be saved.");
        return;
    }
    // The shown status changes only after the write succeeds, so a failed save leaves it as it
    // was.
    guest->m_InvitationStatus = next;
}

void frmGuestList::EmailSelectedGuest()
{
    bool found = false;
    // Each selected ungrouped guest opens a mailto link; a guest with no address yields just
    // "mailto:".
    for (int k = 0; k < m_UngroupedCount; ++k)
        if (m_GuestRows.IsSelected(m_UngroupedGuests[k].m_ID)) {
            found = true;
            OpenLinkOrShowAddress(this, "mailto:" + m_UngroupedGuests[k].m_Email);
        }
    if (found)
        return;
    // Zeroed first, so a kind left from an earlier search cannot open a family guest's address.
    m_RowKind = 0;
    FindSelectedRow();
    if (m_RowKind == ROW_FAMILY_GUEST)
        OpenLinkOrShowAddress(this, "mailto:" + m_Families[m_RowFamilyIndex].m_Guests[m_RowGuestIndex].m_Email);
}

void frmGuestList::SetAllExpanded(bool expanded)
{
    // Expansion changes for every family and for the ungrouped section; the selection is left
    // alone.
    for (int i = 0; i < m_FamilyCount; ++i)
        m_FamilyRows.SetExpanded(m_Families[i].m_ID, expanded);
    m_UngroupedExpanded = expanded;
    LayoutRows();
    Invalidate(FALSE);
}

void frmGuestList::OpenHelpWindow()
{
    // Modeless and ownerless; it frees itself when closed.
    m_HelpWindow = new frmHyperHelp();
    // Every entry is added before Open.
    for (const CHelpEntry& entry : HELP)
        m_HelpWindow->AddQuestion(entry.m_Question, entry.m_Answer);
    m_HelpWindow->Open();
}
