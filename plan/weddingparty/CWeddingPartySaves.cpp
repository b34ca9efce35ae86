/*
 * Stores wedding party edits. Each side is resolved to its tables through PartyMemberTable and
 * PartyCategoryTable, and every write runs through RunPlanChange on the main plan connection.
 * Places for new rows come from NextListIndex. The Add routines read the place inside the same
 * change as their insert, while NextGroupIndex and NextMemberIndex read it on their own and turn a
 * database error into 0. The Add routines return the new row's id, or -1 when the change failed or
 * gave no positive id.
 */
#include "plan/weddingparty/CWeddingPartySaves.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"
#include "plan/weddingparty/WeddingPartyTables.h"

#include "data/DatabaseRoutines.h"

#include <functional>

namespace {

// Both lists count 9999 as a place never set.
int NextGroupPlace(CDbConnection& plan, const CString& side)
{
    return NextListIndex(plan, PartyCategoryTable(side), UnsetIndex::None);
}

int NextMemberPlace(CDbConnection& plan, int categoryId, const CString& side)
{
    // The list is limited to one group's rows, so places are counted within that group alone.
    return NextListIndex(plan, PartyMemberTable(side), UnsetIndex::None, "CategoryID=?", {categoryId});
}

// The lists as the wedding party screen reads them.
CStoredList GroupList(const CString& side)
{
    return {PartyCategoryTable(side), "MyIndex"};
}

CStoredList MemberList(const CString& side, int groupId)
{
    return {PartyMemberTable(side), "MyIndex", "CategoryID=?", {groupId}};
}

// Only CDbError is caught; it is reported and returns 0, so a failed read looks the same as place
// 0.
int ReadOrZero(const std::function<int()>& read)
{
    try {
        return read();
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

int Inserted(bool saved, std::int64_t id)
{
    // For example, a committed insert with id 12 gives 12, while a failed change or an id of 0
    // gives -1.
    return saved && id > 0 ? static_cast<int>(id) : -1;
}

} // namespace

int CWeddingPartySaves::NextGroupIndex(const CString& side)
{
    return ReadOrZero([&] { return NextGroupPlace(g_MainConnection, side); });
}

int CWeddingPartySaves::NextMemberIndex(int categoryId, const CString& side)
{
    return ReadOrZero([&] { return NextMemberPlace(g_MainConnection, categoryId, side); });
}

int CWeddingPartySaves::AddGroup(const CString& side, const CString& title)
{
    const CWritingRoutine routine;
    // id stays -1 if the change fails before the insert runs; an id set before a later failure is
    // discarded by Inserted, because saved is then false.
    std::int64_t id = -1;
    bool saved = RunPlanChange([&](CDbConnection& plan) {
        id = plan.ExecuteInsert(PartySql("INSERT INTO %s (WeddingPartyGuestCategoryTitle, MyIndex) VALUES (?, ?)",
                                         PartyCategoryTable(side)),
                                {title, NextGroupPlace(plan, side)});
    });
    return Inserted(saved, id);
}

bool CWeddingPartySaves::RenameGroup(const CString& side, int groupId, const CString& title)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(PartySql("UPDATE %s SET WeddingPartyGuestCategoryTitle=? WHERE ID=?", PartyCategoryTable(side)),
                     {title, groupId});
    });
}

bool CWeddingPartySaves::DeleteGroup(const CString& side, int groupId)
{
    const CWritingRoutine routine;
    // Any side other than exactly "Bride" is the groom's, so its other side is the bride's; for
    // example, "groom" deletes from the groom's tables and renumbers the bride's groups.
    const CString other = side == "Bride" ? "Groom" : "Bride";
    return RunPlanChange([&](CDbConnection& plan) {
        // The member table and its CategoryID column are passed so that the group's members are
        // deleted with it in this same change.
        DeleteWithChildren(plan, GroupList(side), groupId, {PartyMemberTable(side), "CategoryID"});
        // The other side's groups are numbered afresh as well.
        RenumberList(plan, GroupList(other));
    });
}

int CWeddingPartySaves::AddMember(const CString& side, int categoryId, const CString& title, int guestId)
{
    const CWritingRoutine routine;
    std::int64_t id = -1;
    bool saved = RunPlanChange([&](CDbConnection& plan) {
        id = plan.ExecuteInsert(PartySql("INSERT INTO %s (WeddingPartyGuestTitle, CategoryID, GuestID, MyIndex) "
                                         "VALUES (?, ?, ?, ?)",
                                         PartyMemberTable(side)),
                                {title, categoryId, guestId, NextMemberPlace(plan, categoryId, side)});
    });
    return Inserted(saved, id);
}

bool CWeddingPartySaves::RenameMember(const CString& side, int memberId, const CString& title)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(PartySql("UPDATE %s SET WeddingPartyGuestTitle=? WHERE ID=?", PartyMemberTable(side)),
                     {title, memberId});
    });
}

bool CWeddingPartySaves::SetMember(const CString& side, int memberId, const CString& title, int guestId)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Title and guest id are written in one statement, replacing whatever guest the member
        // had.
        plan.Execute(PartySql("UPDATE %s SET WeddingPartyGuestTitle=?, GuestID=? WHERE ID=?", PartyMemberTable(side)),
                     {title, guestId, memberId});
    });
}

bool CWeddingPartySaves::DeleteMember(const CString& side, int memberId)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute(PartySql("DELETE FROM %s WHERE ID=?", PartyMemberTable(side)), {memberId});
    });
}

bool CWeddingPartySaves::RenumberMembers(int brideGroupId, int groomGroupId)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Both sides run in one change, so a failure on the groom's list also leaves the bride's
        // numbering as it was.
        RenumberList(plan, MemberList("Bride", brideGroupId));
        RenumberList(plan, MemberList("Groom", groomGroupId));
    });
}

bool CWeddingPartySaves::RenameOldBridesmaids()
{
    const CWritingRoutine routine;
    return RunPlanChange([](CDbConnection& plan) {
        // The doubled quote is SQL's escape for the apostrophe in the old title; only the bride's
        // categories table is updated.
        plan.Execute("UPDATE WeddingPartyBrideGuestsCategories SET WeddingPartyGuestCategoryTitle='Bridesmaids' "
                     "WHERE WeddingPartyGuestCategoryTitle='Bride''s Maids'");
    });
}
