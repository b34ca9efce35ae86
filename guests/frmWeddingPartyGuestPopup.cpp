/*
 * Runs both member popups through one base class. OnInitDialog asks the subclass for its heading
 * and side, builds an editable drop-down of every guest once, and then sets the starting text.
 * OnAccept rejects an empty line, lets the subclass write its row, and only then stores the name
 * and ends with IDOK. The add popup inserts a new member and keeps its id. The edit popup either
 * renames the member or changes the guest it points to.
 */
#include "guests/frmWeddingPartyGuestPopup.h"

#include "guests/WeddingPartyRoles.h"

#include "plan/weddingparty/CWeddingPartySaves.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"

namespace {

constexpr int LIST_ROWS = 10;

} // namespace

frmWeddingPartyGuestPopup::frmWeddingPartyGuestPopup(CWnd* parent) : frmGuestPopup(parent)
{
}

CString frmWeddingPartyGuestPopup::GuestItemText(const CString& first, const CString& middle, const CString& last)
{
    // For example, "Ann", "" and "Lee" give "Ann Lee", and "Ann", "Marie" and "Lee" give "Ann
    // Marie Lee".
    return middle.IsEmpty() ? first + " " + last : first + " " + middle + " " + last;
}

int frmWeddingPartyGuestPopup::ChosenGuestId(const CDropDownBox& box)
{
    // Take items ("Ann Lee", 7) and ("Ann Lee", 9). A box picked at 9 that still shows "Ann Lee"
    // gives 9. A value of 0 with the text "Ann Lee" falls through to the first match, 7. Typed
    // text such as "Bob" gives 0.
    const CDropDownPopup& list = *box.m_List;
    if (box.m_Value != 0)
        for (int i = 0; i < list.m_Count; ++i)
            if (list.m_Items[i].m_Value == box.m_Value && list.m_Items[i].m_Text == box.m_Text)
                return box.m_Value;
    for (int i = 0; i < list.m_Count; ++i)
        if (list.m_Items[i].m_Text == box.m_Text)
            return list.m_Items[i].m_Value;
    return 0;
}

BOOL frmWeddingPartyGuestPopup::OnInitDialog()
{
    // The heading must come first: it feeds InitFramedPopup, and it may rewrite m_Role and set
    // m_Side.
    const CString heading = TakeHeadingAndSide();
    InitFramedPopup(WindowText(), 450, 180, heading, 14, 20);
    if (!m_ElementsCreated) {
        AddDropDown("Guests", 29, 99, 355, 19, CStringArray());
        CDropDownBox* box = DropDown("Guests");
        box->m_List->m_VisibleRows = LIST_ROWS;
        box->m_Value = 0;
        // Every guest, whatever the invitation status; a failed read keeps
        // the guests listed so far.
        try {
            CDbRecordset guests;
            guests.Open(g_MainConnection, "SELECT * FROM Guests ORDER BY LastName, FirstName");
            for (; !guests.IsEOF(); guests.MoveNext())
                box->m_List->AddItem(GuestItemText(ReadFieldString(guests, "FirstName"),
                                                   ReadFieldString(guests, "MiddleNames"),
                                                   ReadFieldString(guests, "LastName")),
                                     ReadFieldInt(guests, "ID"));
        } catch (const CDbError& e) {
            ReportDatabaseError(e);
        }
        AddLabel(Label(), 31, 79, 0);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // The add popup starts empty; the edit popup starts with the member's current name.
    SetText("Guests", StartingText());
    FinishInit();
    return TRUE;
}

void frmWeddingPartyGuestPopup::OnAccept()
{
    CDropDownBox* box = DropDown("Guests");
    if (!box)
        return;
    const CString name = box->m_Text;
    if (name.IsEmpty()) {
        ShowNotice(this, EmptyNotice());
        return;
    }
    // A failed write leaves the popup open, and m_GuestTitle stays as it was.
    if (!WriteMember(name, *box)) {
        ShowNotice(this, "This member of the wedding party could not be saved.");
        return;
    }
    m_GuestTitle = name;
    EndDialog(IDOK);
}

// A member code of a list role (PARTY_MEMBER_KIND plus k, with k above PARTY_SINGLE_ROLES up to
// PARTY_ROLE_COUNT) becomes the role code k. A code with no role gives an empty heading and the
// side "Groom".
CString frmAddWeddingPartyGuest::TakeHeadingAndSide()
{
    // A member row of a list adds to its list; a filled single place is
    // never added to.
    if (m_Role > PARTY_MEMBER_KIND + PARTY_SINGLE_ROLES && m_Role <= PARTY_MEMBER_KIND + PARTY_ROLE_COUNT)
        m_Role -= PARTY_MEMBER_KIND;
    const CPartyRole* role = m_Role >= 1 && m_Role <= PARTY_ROLE_COUNT ? FindPartyRole(m_Role) : nullptr;
    m_Side = role && role->m_Bride ? "Bride" : "Groom";
    return role ? role->m_PopupHeading : "";
}

void frmAddWeddingPartyGuest::PositionWindow(BOOL show, UINT status)
{
    if (show)
        ClearInputs(); // the popup always opens with an empty line
    frmWeddingPartyGuestPopup::PositionWindow(show, status);
}

int frmAddWeddingPartyGuest::NextMyIndex(int categoryId, const CString& side)
{
    return CWeddingPartySaves::NextMemberIndex(categoryId, side);
}

bool frmAddWeddingPartyGuest::WriteMember(const CString& name, CDropDownBox& box)
{
    // A returned id of 0 or less counts as failure. Otherwise the id is kept so the screen can add
    // the member to its lists.
    int id = CWeddingPartySaves::AddMember(m_Side, m_CategoryID, name, ChosenGuestId(box));
    if (id <= 0)
        return false;
    m_NewMemberID = id;
    return true;
}

CString frmEditWeddingPartyGuest::TakeHeadingAndSide()
{
    // The starting name is kept so WriteMember can tell an untouched line from a new choice.
    m_StartingTitle = m_GuestTitle;
    m_Side = PartySideOfKind(m_Role);
    const CPartyRole* role = FindPartyRole(m_Role);
    return role ? role->m_PopupHeading : "";
}

bool frmEditWeddingPartyGuest::WriteMember(const CString& name, CDropDownBox& box)
{
    // The preset name accepted as it stands names the same person: the
    // stored guest stays.
    if (box.m_Value == 0 && name == m_StartingTitle)
        return CWeddingPartySaves::RenameMember(m_Side, m_MemberID, name);
    // Otherwise the member gets the new name and the guest id the line resolves to, which is 0 for
    // a typed name.
    return CWeddingPartySaves::SetMember(m_Side, m_MemberID, name, ChosenGuestId(box));
}
