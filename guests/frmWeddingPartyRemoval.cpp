// Taking a member out of the wedding party, and the group removal and
// renumbering that no command calls. Every removal writes first; the groups
// here change only once the database has.

#include "guests/frmWeddingParty.h"

#include "guests/WeddingPartyRoles.h"

#include "plan/weddingparty/CWeddingPartySaves.h"

#include "framework/CNotice.h"
#include "framework/frmConfirm.h"

namespace {

constexpr const char* NOT_SAVED = "Your change to the wedding party could not be saved.";

} // namespace

void frmWeddingParty::DeleteSelected()
{
    const CString side = GetSelectionSide();
    const int groupIndex = GetGroupIndexForRole(m_SelectionKind);
    const CWeddingPartyMember* member = SelectedMember();
    if (!member)
        return;
    frmConfirm confirm(this);
    confirm.m_Message = "Do you wish to remove the guest '" + member->m_Title +
                        "' from your wedding party? Note, this will not delete the guest from yor guest list.";
    if (confirm.DoModal() != IDOK)
        return;
    if (!DeleteMember(groupIndex, m_SelectedMember, side))
        return;
    m_SelectionKind = 0;
    UpdateToolButtons();
}

bool frmWeddingParty::DeleteMember(int groupIndex, int memberIndex, const CString& side)
{
    if (groupIndex < 0 || groupIndex >= GroupCount(side))
        return false;
    CWeddingPartyGroup& group = Groups(side)[groupIndex];
    if (memberIndex < 0 || memberIndex >= group.m_MemberCount)
        return false;
    if (!CWeddingPartySaves::DeleteMember(side, static_cast<int>(group.m_Members[memberIndex].m_ID))) {
        ShowNotice(this, NOT_SAVED);
        return false;
    }
    // The others keep their stored places; the gap stays.
    group.m_Members.RemoveAt(memberIndex);
    --group.m_MemberCount;
    ComputeContentHeight();
    Invalidate(FALSE);
    return true;
}

bool frmWeddingParty::DeleteGroup(int groupIndex, const CString& side)
{
    if (groupIndex < 0 || groupIndex >= GroupCount(side))
        return false;
    CArray<CWeddingPartyGroup>& groups = Groups(side);
    int& count = side == "Bride" ? m_BrideGroupCount : m_GroomGroupCount;
    const CWeddingPartyGroup removed = groups[groupIndex];
    groups.RemoveAt(groupIndex);
    --count;
    std::vector<int> members;
    for (int i = 0; i < removed.m_MemberCount; ++i)
        members.push_back(static_cast<int>(removed.m_Members[i].m_ID));
    if (!CWeddingPartySaves::DeleteGroup(side, static_cast<int>(removed.m_ID), members, GroupIds("Bride"),
                                         GroupIds("Groom"))) {
        groups.InsertAt(groupIndex, removed);
        ++count;
        ShowNotice(this, NOT_SAVED);
        return false;
    }
    for (const char* key : {"Edit", "Delete", "AddWeddingPartyGuest"})
        m_ToolButtons.SetButtonDisabled(key, true);
    RefreshListExtent();
    Invalidate(FALSE);
    return true;
}

std::vector<int> frmWeddingParty::GroupIds(const CString& side)
{
    std::vector<int> ids;
    for (int i = 0; i < GroupCount(side); ++i)
        ids.push_back(static_cast<int>(Groups(side)[i].m_ID));
    return ids;
}

std::vector<int> frmWeddingParty::MemberIds(int groupIndex, const CString& side)
{
    std::vector<int> ids;
    if (groupIndex < 0 || groupIndex >= GroupCount(side))
        return ids; // that side has no group here
    const CWeddingPartyGroup& group = Groups(side)[groupIndex];
    for (int i = 0; i < group.m_MemberCount; ++i)
        ids.push_back(static_cast<int>(group.m_Members[i].m_ID));
    return ids;
}

bool frmWeddingParty::RenumberMembers(int groupIndex)
{
    // A group's members are numbered afresh in their shown order.
    if (!CWeddingPartySaves::RenumberMembers(MemberIds(groupIndex, "Bride"), MemberIds(groupIndex, "Groom"))) {
        ShowNotice(this, NOT_SAVED);
        return false;
    }
    return true;
}
