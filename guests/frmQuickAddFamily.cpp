/*
 * A popup that takes a family's fields and up to six member rows and stores them together.
 * OnInitDialog builds the boxes on the first opening and clears the hand-over arrays. OnAccept
 * checks the family fields, copies the filled rows into the arrays without gaps and passes them to
 * CFamilySaves::AddQuickFamily. On success the new family ID and member IDs stay in the fields for
 * the caller and the popup closes with IDOK; on failure it stays open with its inputs.
 */
#include "guests/frmQuickAddFamily.h"

#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/guests/CFamilySaves.h"

#include <vector>

namespace {

// Row keys count from 1: row 0 with "FirstName" gives "FirstName1".
CString RowKey(const char* prefix, int row)
{
    return CString::Formatted("%s%i", prefix, row + 1);
}

} // namespace

frmQuickAddFamily::frmQuickAddFamily(CWnd* parent) : frmGuestPopup(parent)
{
}

BOOL frmQuickAddFamily::OnInitDialog()
{
    for (int n = 0; n < QUICK_FAMILY_ROWS; ++n) {
        m_FirstNames[n].Empty();
        m_LastNames[n].Empty();
    }
    m_MemberCount = 0;
    InitFramedPopup("Add Family", 420, 480, "ADD QUICK FAMILY", 20, 20);
    // The elements are made only on the first opening; later openings reuse them.
    if (!m_ElementsCreated) {
        for (int i = 0; i < 7; ++i)
            AddTextBox(FAMILY_BOXES[i].m_Key, 157, 86 + 22 * i, 222, 19);
        for (int n = 0; n < QUICK_FAMILY_ROWS; ++n) {
            AddTextBox(RowKey("FirstName", n), 58, 293 + 20 * n, 128, 19);
            AddTextBox(RowKey("LastName", n), 195, 293 + 20 * n, 128, 19);
            AddCheckBox(RowKey("Check", n), 342, 293 + 20 * n, 17, 19);
        }
        for (int i = 0; i < 7; ++i)
            AddLabel(FAMILY_BOXES[i].m_Label, 37, 87 + 22 * i, 0);
        AddLabel("Add up to six family members", 113, 251, 0);
        AddLabel("First Name", 88, 272, 0);
        AddLabel("Last Name", 226, 272, 0);
        for (int n = 0; n < QUICK_FAMILY_ROWS; ++n)
            AddLabel(CString::Formatted("%i.", n + 1), 40, 295 + 20 * n, 0);
        AddLabel("Child", 335, 272, 0);
        AddSeparator("HORIZONTAL", 20, 244, 380);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    SetInitialFocus();
    return TRUE;
}

void frmQuickAddFamily::PositionWindow(BOOL show, UINT status)
{
    frmGuestPopup::PositionWindow(show, status);
    // ClearInputs runs after every positioning of the window.
    ClearInputs();
}

bool frmQuickAddFamily::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_TAB) {
        // Leaving a filled first name offers the family name as last name.
        for (int n = 0; n < QUICK_FAMILY_ROWS; ++n) {
            CTextBox* first = FindElementByKey(m_TextBoxes, RowKey("FirstName", n));
            // Only the row whose first-name box has focus when Tab is pressed is filled, and only
            // while its last name is still empty.
            if (first && first->m_Focused && !first->m_Text.IsEmpty() && Text(RowKey("LastName", n)).IsEmpty())
                SetText(RowKey("LastName", n), Text("FamilyName"));
        }
    }
    return frmGuestPopup::OnKeyDown(key, repeat, flags);
}

void frmQuickAddFamily::OnAccept()
{
    CString notice = FamilyInputsNotice(Text("FamilyName"), Text("Address1"), Text("Address2"), Text("Address3"),
                                        Text("County"));
    if (!notice.IsEmpty()) {
        ShowNotice(this, notice);
        return;
    }
    // Counted afresh: a popup kept open after a failed write is accepted again.
    m_MemberCount = 0;
    // Rows with an empty first name are skipped and later rows move up: filled rows 1 and 4 become
    // members 0 and 1.
    for (int n = 0; n < QUICK_FAMILY_ROWS; ++n) {
        CString first = Text(RowKey("FirstName", n));
        if (first.IsEmpty())
            continue;
        m_FirstNames[m_MemberCount] = first;
        m_LastNames[m_MemberCount] = Text(RowKey("LastName", n));
        m_ChildFlags[m_MemberCount] = Ticked(RowKey("Check", n)) ? "Yes" : "No";
        ++m_MemberCount;
    }
    m_FamilyName = Text("FamilyName");
    Address() = TypedAddress();
    std::vector<CQuickMember> members;
    for (int n = 0; n < m_MemberCount; ++n)
        members.push_back({m_FirstNames[n], m_LastNames[n], m_ChildFlags[n]});
    std::vector<int> ids;
    // A result of zero or less means the write failed; the notice is shown and the typed inputs
    // stay.
    int id = CFamilySaves::AddQuickFamily(*this, members, ids);
    if (id <= 0) {
        ShowNotice(this, GUEST_NOT_SAVED);
        return;
    }
    m_NewFamilyID = id;
    // ids holds one member ID per member, in the same order as members.
    for (int n = 0; n < m_MemberCount; ++n)
        m_MemberIDs[n] = ids[static_cast<size_t>(n)];
    EndDialog(IDOK);
}
