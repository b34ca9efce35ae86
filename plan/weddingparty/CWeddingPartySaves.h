#pragma once
// The wedding party's groups and members on each side ("Bride" exactly is
// the bride's side, anything else the groom's). Each routine is one change:
// true (or the new id) once it is committed; false (or -1) with the plan
// unchanged and the failure written to the debug log.

#include "platform/text/CString.h"

class CWeddingPartySaves {
public:
    // The places new rows take: after the last group of the side, after the
    // last member of the group. 0 when the read fails (written to the log).
    static int NextGroupIndex(const CString& side);
    static int NextMemberIndex(int categoryId, const CString& side);

    static int AddGroup(const CString& side, const CString& title);
    static bool RenameGroup(const CString& side, int groupId, const CString& title);
    // The group with every member stored under it; then both sides' groups
    // left are numbered afresh in their stored order.
    static bool DeleteGroup(const CString& side, int groupId);

    // guestId 0 for a name that is no guest of the list.
    static int AddMember(const CString& side, int categoryId, const CString& title, int guestId);
    // The title alone: the stored guest stays.
    static bool RenameMember(const CString& side, int memberId, const CString& title);
    static bool SetMember(const CString& side, int memberId, const CString& title, int guestId);
    // The others keep their stored places; the gap stays.
    static bool DeleteMember(const CString& side, int memberId);
    // Numbers the members of a group on each side 0, 1, 2... in their stored
    // order (0 for a side with no such group).
    static bool RenumberMembers(int brideGroupId, int groomGroupId);

    // Groups stored under the old title "Bride's Maids" take today's "Bridesmaids".
    static bool RenameOldBridesmaids();
};
