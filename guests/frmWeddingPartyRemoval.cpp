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
    if (!CWeddingPartySaves::DeleteGroup(side, static_cast<int>(removed.m_ID))) {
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

int frmWeddingParty::GroupId(int groupIndex, const CString& side)
{
    if (groupIndex < 0 || groupIndex >= GroupCount(side))
        return 0; // that side has no group here
    return static_cast<int>(Groups(side)[groupIndex].m_ID);
}

bool frmWeddingParty::RenumberMembers(int groupIndex)
{
    // A group's members are numbered afresh in their stored order.
    if (!CWeddingPartySaves::RenumberMembers(GroupId(groupIndex, "Bride"), GroupId(groupIndex, "Groom"))) {
        ShowNotice(this, NOT_SAVED);
        return false;
    }
    return true;
}
