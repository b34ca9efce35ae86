// The wedding party screen's presses, double presses and wheel, the
// selection with its tool buttons, the role lookups, and adding and
// changing members through the member popups.

#include "guests/frmWeddingParty.h"

#include "guests/WeddingPartyRoles.h"
#include "guests/frmWeddingPartyGuestPopup.h"

#include "data/DatabaseRoutines.h"
#include "framework/CListKeys.h"
#include "framework/CScreenHistory.h"
#include "shell/frmHyperHelp.h"

#include <memory>

namespace {

const CHelpText HELP[] = {
    {"Can you tell me more about the Wedding Party form?",
     "The wedding party form helps you keep track of which guests are in key positions in your ceremony. The form "
     "is split vertically into two halves. The guests that make up the bride's wedding party (bridesmaids, flower "
     "girl, etc) appear on the left-hand side, with the groom's party (best man, groom's men, etc) on the "
     "right-hand side."},
    {"How do I add a guest to my wedding party?",
     "Left click the title of the category (for instance, 'Mother of the Bride') and click the 'Add party member' "
     "icon. From the pop-up box that appears, select one of the guests from your guest list."},
    {"I would like to add someone to my wedding party that is not part of my guest list. How do I do this?",
     "Left click the title of the category (for instance, 'Mother of the Bride') and click the 'Add party member' "
     "icon. The pop-up box that appears has a drop-down box from which you can select a member of your guest list. "
     "However, you can also freely type into this box to add someone that is not a formal guest in the wedding."},
    {"Can I add more than one Bridesmaid?",
     "Yes. The procedure for adding more than one bridesmaid, page boy, etc is the same as adding a single party "
     "member. Just left click the category name and click the 'Add party member' icon. If the icon is grayed out "
     "then you have selected an already populated category that can only hold a single party member."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears "
     "choose a location to save the text file."},
};

constexpr int ARROW_STEP = 50;
constexpr int WHEEL_STEP = 10;

} // namespace

void frmWeddingParty::AddToolCommands()
{
    // Help, UpTo, Home, Print and PrintToFile, then the three member commands. Edit refreshes the
    // tool buttons after EditSelectedMember returns, which also covers a cancelled popup, where
    // SetMemberName and its own refresh never run.
    m_ToolCommands.AddLast("Help", [this] { OpenHelp(); })
        .Add("UpTo", [] { CScreenHistory::RequestScreen(kScreenKey, "VENUESMENU", "SERVICEMENU"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .Add("Print", [this] { PrintList(); })
        .Add("PrintToFile", [this] { PrintListToFile(); })
        .AddLast("AddWeddingPartyGuest", [this] { AddMember(); })
        .AddLast("Delete", [this] { DeleteSelected(); })
        .AddLast("Edit", [this] {
            EditSelectedMember();
            UpdateToolButtons();
        });
}

bool frmWeddingParty::ScrollArrowPressed(CPoint point)
{
    // The arrows work only while the chart is taller than the view. They are the 19 by 14 boxes at
    // 378,518 (down, +50) and 378,84 (up, -50), and ScrollBy keeps the offset within its bounds.
    if (m_PartyHeight <= PARTY_VIEW_HEIGHT)
        return false;
    if (PointInRect(point.x, point.y, 378, 518, 19, 14)) {
        ScrollBy(ARROW_STEP);
        return true;
    }
    if (PointInRect(point.x, point.y, 378, 84, 19, 14)) {
        ScrollBy(-ARROW_STEP);
        return true;
    }
    return false;
}

void frmWeddingParty::OnElementClick(UINT flags, CPoint point)
{
    // The order of the steps matters: scroll arrows first, then tool buttons. Only a press on
    // neither reaches the chart and replaces the selection.
    m_PendingSelect = false;
    // The scroll arrows and the tool buttons never share a point.
    if (ScrollArrowPressed(point))
        return;
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    // The hit test takes the scroll offset, so the point maps to the role or member under it in
    // the scrolled chart. Its kind and index become the selection, and the buttons are refreshed
    // to match.
    CPartyChartHit hit = Chart().HitTest(point, m_ScrollOffset, true);
    m_SelectionKind = hit.m_Kind;
    m_SelectedMember = hit.m_Index;
    Invalidate(FALSE);
    UpdateToolButtons();
    frmBase::OnElementClick(flags, point);
}

// The press before it has set the selection.
void frmWeddingParty::OnElementDoubleClick(UINT flags, CPoint point)
{
    if (ScrollArrowPressed(point))
        return;
    // A role heading (kinds 1 to PARTY_ROLE_COUNT) opens the edit popup when it is a single place
    // already filled, and the add popup otherwise. So an empty single place or any list role adds.
    // Any other kind that FindPartyRole knows opens the edit popup.
    const int kind = m_SelectionKind;
    if (kind >= 1 && kind <= PARTY_ROLE_COUNT) {
        if (GetGroupIndexForRole(kind) < 0)
            return; // a role whose group is missing takes nothing
        if (IsSingleRoleKind(kind) && GroupHasMembers(FindPartyRole(kind)->m_Title))
            EditSelectedMember();
        else
            AddMember();
        return;
    }
    if (FindPartyRole(kind)) {
        EditSelectedMember();
        return;
    }
    frmBase::OnElementClick(flags, point);
}

BOOL frmWeddingParty::OnMouseWheel(UINT, short delta, CPoint)
{
    // Only the sign of the delta counts: a negative delta scrolls down by 10, a positive one up by
    // 10. The wheel is always reported as handled.
    ScrollBy(delta < 0 ? WHEEL_STEP : -WHEEL_STEP);
    return TRUE;
}

bool frmWeddingParty::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Only Delete is bound here. The Ctrl state and the tool buttons go to CListKeys, and keys it
    // does not take fall through to the base screen.
    CListKeyActions actions;
    actions.m_Delete = [this] { DeleteSelected(); };
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmWeddingParty::OpenHelp()
{
    // Each call replaces the pointer with the newest help window; the earlier one is not closed
    // here.
    m_HelpWindow = frmHyperHelp::OpenWith(HELP);
}

// --- the role lookups

int frmWeddingParty::GetGroupIndexForRole(int kind) const
{
    // Kinds with no role give -1. Otherwise this is a linear search of the role's own side by
    // title: the first group with that title wins, and a title absent from that side also gives
    // -1.
    const CPartyRole* role = FindPartyRole(kind);
    if (!role)
        return -1;
    // The role's own side only: an index always belongs to the list of the
    // selection's side.
    const CString side = role->m_Bride ? "Bride" : "Groom";
    const CArray<CWeddingPartyGroup>& groups = role->m_Bride ? m_BrideGroups : m_GroomGroups;
    for (int i = 0; i < GroupCount(side); ++i)
        if (groups[i].m_Title == role->m_Title)
            return i;
    return -1;
}

int frmWeddingParty::GetGroupIdForRole(int kind) const
{
    int index = GetGroupIndexForRole(kind);
    if (index < 0)
        return -1;
    // The list is chosen the same way as in the index lookup, so the index is always in range for
    // the list it reads.
    return (FindPartyRole(kind)->m_Bride ? m_BrideGroups : m_GroomGroups)[index].m_ID;
}

bool frmWeddingParty::GroupHasMembers(const CString& title) const
{
    // The two "Other Party Members" names choose the side. "...Bride" is sought as "Other Party
    // Members" among the bride's groups; "...Groom" keeps its full name there, so it can match
    // only on the groom's side. Any other title is sought bride side first. The first group of
    // that title decides, even an empty one, and true needs at least one member.
    CString wanted = title == "Other Party Members Bride" ? CString("Other Party Members") : title;
    for (int i = 0; i < m_BrideGroupCount; ++i)
        if (m_BrideGroups[i].m_Title == wanted)
            return m_BrideGroups[i].m_MemberCount >= 1;
    wanted = title == "Other Party Members Groom" ? CString("Other Party Members") : title;
    for (int i = 0; i < m_GroomGroupCount; ++i)
        if (m_GroomGroups[i].m_Title == wanted)
            return m_GroomGroups[i].m_MemberCount >= 1;
    return false;
}

CString frmWeddingParty::GetSelectionSide() const
{
    return PartySideOfKind(m_SelectionKind);
}

void frmWeddingParty::UpdateToolButtons()
{
    // A single-place heading gets Edit and Delete when filled, or Add when empty. A list-role
    // heading gets Add only. A higher kind gets Edit and Delete, plus Add unless it is a
    // single-place kind. A kind with no role, or with no group on its side, leaves all three
    // disabled.
    const int kind = m_SelectionKind;
    bool add = false;
    bool change = false; // Edit and Delete
    if (FindPartyRole(kind) && GetGroupIndexForRole(kind) >= 0) {
        if (kind <= PARTY_SINGLE_ROLES) {
            change = GroupHasMembers(FindPartyRole(kind)->m_Title);
            add = !change;
        } else if (kind <= PARTY_ROLE_COUNT) {
            add = true;
        } else {
            change = true;
            add = !IsSingleRoleKind(kind);
        }
    }
    m_ToolButtons.SetButtonDisabled("AddWeddingPartyGuest", !add);
    m_ToolButtons.SetButtonDisabled("Edit", !change);
    m_ToolButtons.SetButtonDisabled("Delete", !change);
}

CWeddingPartyGroup* frmWeddingParty::SelectedGroup()
{
    // The index comes from the role's side but the list from the selection's side; the role lookup
    // holds these to be the same side.
    int index = GetGroupIndexForRole(m_SelectionKind);
    if (index < 0)
        return nullptr;
    return &Groups(GetSelectionSide())[index];
}

CWeddingPartyMember* frmWeddingParty::SelectedMember()
{
    CWeddingPartyGroup* group = SelectedGroup();
    // The member index is checked against m_MemberCount, the count kept beside m_Members.
    if (!group || m_SelectedMember < 0 || m_SelectedMember >= group->m_MemberCount)
        return nullptr;
    return &group->m_Members[m_SelectedMember];
}

// --- adding and changing members

void frmWeddingParty::AddMember()
{
    // A groupId of -1 means the role's group is missing, and no popup opens. The popup writes the
    // row itself. Only on OK is the member put into the lists here, under the id the popup's
    // insert returned.
    const int groupId = GetGroupIdForRole(m_SelectionKind);
    if (groupId < 0)
        return;
    auto popup = std::make_unique<frmAddWeddingPartyGuest>(this);
    // m_AddPopup points at the popup only while DoModal runs. It is cleared before the popup is
    // freed, so it is null whenever no popup exists.
    m_AddPopup = popup.get();
    popup->m_Role = m_SelectionKind;
    popup->m_CategoryID = groupId;
    if (popup->DoModal() == IDOK) {
        AppendMember(groupId, popup->m_GuestTitle, popup->m_Side, popup->m_NewMemberID);
        ComputeContentHeight();
    }
    m_AddPopup = nullptr;
    popup.reset();
    UpdateToolButtons();
    Invalidate(FALSE);
}

// The row is written already; its id comes from the popup's own insert.
void frmWeddingParty::AppendMember(int groupId, const CString& name, const CString& side, int memberId)
{
    CArray<CWeddingPartyGroup>& groups = Groups(side);
    // Groups are searched from the last back, and the first with the id takes the member: its id,
    // its name and an empty third field. An id that no group has adds nothing, but the height is
    // still recomputed.
    for (int i = GroupCount(side) - 1; i >= 0; --i) {
        if (groups[i].m_ID != groupId)
            continue;
        CWeddingPartyMember member;
        member.SetFields(memberId, name, CString());
        groups[i].m_Members.Add(member);
        ++groups[i].m_MemberCount;
        break;
    }
    ComputeContentHeight();
}

void frmWeddingParty::EditSelectedMember()
{
    CWeddingPartyMember* member = SelectedMember();
    if (!member)
        return;
    // The group index and the member's fields are read before the modal popup runs. After OK, the
    // change goes by index to the side the popup reports.
    const int groupIndex = GetGroupIndexForRole(m_SelectionKind);
    auto popup = std::make_unique<frmEditWeddingPartyGuest>(this);
    m_EditPopup = popup.get();
    popup->m_MemberID = member->m_ID;
    popup->m_GuestTitle = member->m_Title;
    popup->m_Role = m_SelectionKind;
    if (popup->DoModal() == IDOK)
        SetMemberName(groupIndex, m_SelectedMember, popup->m_GuestTitle, popup->m_Side);
    m_EditPopup = nullptr;
}

void frmWeddingParty::SetMemberName(int groupIndex, int memberIndex, const CString& name, const CString& side)
{
    CArray<CWeddingPartyGroup>& groups = Groups(side);
    // An out-of-range place changes nothing, yet the buttons and the picture are still refreshed.
    if (groupIndex >= 0 && groupIndex < GroupCount(side) && memberIndex >= 0 &&
        memberIndex < groups[groupIndex].m_MemberCount)
        groups[groupIndex].m_Members[memberIndex].m_Title = name;
    UpdateToolButtons();
    Invalidate(FALSE);
}

// --- the group routines no command calls

void frmWeddingParty::AppendGroup(const CString& title, const CString& side)
{
    CWeddingPartyGroup group;
    group.m_Title = title;
    try {
        CDbRecordset rows;
        rows.Open(g_MainConnection, PartySql("SELECT ID FROM %s", PartyCategoryTable(side)));
        for (; !rows.IsEOF(); rows.MoveNext())
            group.m_ID = ReadFieldInt(rows, "ID");
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
    // A failed read is reported, and the group is still added and counted. Any side but "Bride"
    // counts toward the groom's groups.
    Groups(side).Add(group);
    ++(side == "Bride" ? m_BrideGroupCount : m_GroomGroupCount);
    RefreshListExtent();
}

void frmWeddingParty::SetGroupTitle(int groupIndex, const CString& title, const CString& side)
{
    // The title changes only for an index in range. The three member buttons are then enabled
    // whatever the selection is.
    if (groupIndex >= 0 && groupIndex < GroupCount(side))
        Groups(side)[groupIndex].m_Title = title;
    for (const char* key : {"AddWeddingPartyGuest", "Edit", "Delete"})
        m_ToolButtons.SetButtonDisabled(key, false);
    Invalidate(FALSE);
}
