// The wedding party's saves under the crash tests: groups and members
// added, renamed, set and removed, both sides' members put in a new order,
// a group removed with its members and both sides' groups numbered afresh,
// and the old bridesmaids' title renamed.

#include "CSaveScenarios.h"
#include "PlanWrites.h"
#include "SaveScenariosGuestsCounts.h"

#include "plan/weddingparty/CWeddingPartySaves.h"
#include "plan/weddingparty/WeddingPartyTables.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

#include <algorithm>

namespace {

constexpr int kOrdered = 3;
constexpr int kFirstPlace = 10; // the members' places before the new order
// A place past every group the other changes add, so that a list numbered
// afresh brings a group from there to within its count.
constexpr int kFarPlace = 1000000;

// A group of the side at the place; raises CDbError.
int AddGroupAt(const char* side, const std::string& title, int place)
{
    return static_cast<int>(g_MainConnection.ExecuteInsert(
        PartySql("INSERT INTO %s (WeddingPartyGuestCategoryTitle, MyIndex) VALUES (?, ?)", PartyCategoryTable(side)),
        {title, place}));
}

// The group's members, titled as the group, at places 10, 11, 12; their
// ids. Raises CDbError.
std::vector<int> AddMembers(const char* side, int groupId, const std::string& title)
{
    std::vector<int> members;
    for (int m = 0; m < kOrdered; ++m)
        members.push_back(static_cast<int>(g_MainConnection.ExecuteInsert(
            PartySql("INSERT INTO %s (CategoryID, WeddingPartyGuestTitle, MyIndex) VALUES (?, ?, ?)",
                     PartyMemberTable(side)),
            {groupId, title, kFirstPlace + m})));
    return members;
}

// A bride's group at place 50 with members at places 10, 11, 12: the
// scenario's own preparation (not acknowledged), in one transaction. Empty
// when it could not be written.
std::vector<int> GroupWithMembers(const std::string& title, int& groupId)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        groupId = AddGroupAt("Bride", title, 50);
        std::vector<int> members = AddMembers("Bride", groupId, title);
        transaction.Commit();
        return members;
    } catch (const CDbError&) {
        return {};
    }
}

// Whether the side's group of this title stands within the count of the
// side's groups, where a list numbered afresh puts it.
std::string GroupWithinCount(CDbConnection& plan, const char* side, const std::string& title)
{
    const std::string groups = PartyCategoryTable(side);
    return ExpectCount(plan,
                       "SELECT count(*) AS n FROM " + groups + " WHERE WeddingPartyGuestCategoryTitle=? AND MyIndex < "
                       "(SELECT count(*) FROM " + groups + ")",
                       {title}, 1);
}

// A member's rows, by the title its group and members were made with.
std::string Members(CDbConnection& plan, const std::string& title, const std::string& condition, long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM WeddingPartyBrideGuests WHERE WeddingPartyGuestTitle=?" + condition,
                       {title}, expected);
}

const char* const kSides[] = {"Bride", "Groom"};

// A guest id of change n's own (no guest of the list has it).
int GuestIdOf(int n)
{
    return 2000000 + n;
}

CSaveScenarios::Add added(
    {
        {"add a wedding party group",
         {"CWeddingPartySaves::AddGroup"},
         [](int n) {
             return CallRoutine(
                 [&] { return CWeddingPartySaves::AddGroup(n % 2 ? "Bride" : "Groom", KillName(n, "Group")) > 0; });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                PartySql("SELECT count(*) AS n FROM %s WHERE WeddingPartyGuestCategoryTitle=?",
                                         PartyCategoryTable(n % 2 ? "Bride" : "Groom")),
                                {KillName(n, "Group")}, 1);
         }},
        {"add a wedding party member",
         {"CWeddingPartySaves::AddMember"},
         [](int n) {
             // A group of its own: the groom's first group is the groom alone.
             const int group = CWeddingPartySaves::AddGroup("Groom", KillName(n, "Ushers"));
             return group > 0 && CallRoutine([&] {
                 return CWeddingPartySaves::AddMember("Groom", group, KillName(n, "Usher"), 0) > 0;
             });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM WeddingPartyGroomGuests WHERE WeddingPartyGuestTitle=?",
                                {KillName(n, "Usher")}, 1);
         }},
        {"rename a wedding party group",
         {"CWeddingPartySaves::RenameGroup"},
         [](int n) {
             int group = 0;
             return !GroupWithMembers(KillName(n, "Unnamed Group"), group).empty() &&
                    CallRoutine([&] { return CWeddingPartySaves::RenameGroup("Bride", group, KillName(n, "Renamed Group")); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM WeddingPartyBrideGuestsCategories WHERE "
                                "WeddingPartyGuestCategoryTitle=?",
                                {KillName(n, "Renamed Group")}, 1);
         }},
        {"rename a wedding party member",
         {"CWeddingPartySaves::RenameMember"},
         [](int n) {
             int group = 0;
             const std::vector<int> members = GroupWithMembers(KillName(n, "Unnamed"), group);
             return !members.empty() &&
                    CallRoutine([&] { return CWeddingPartySaves::RenameMember("Bride", members[0], KillName(n, "Renamed")); });
         },
         [](CDbConnection& plan, int n) { return Members(plan, KillName(n, "Renamed"), "", 1); }},
        {"make a wedding party member a guest of the list",
         {"CWeddingPartySaves::SetMember"},
         [](int n) {
             int group = 0;
             const std::vector<int> members = GroupWithMembers(KillName(n, "Unset"), group);
             return !members.empty() && CallRoutine([&] {
                 return CWeddingPartySaves::SetMember("Bride", members[0], KillName(n, "Set"), GuestIdOf(n));
             });
         },
         [](CDbConnection& plan, int n) {
             return Members(plan, KillName(n, "Set"), " AND GuestID=" + std::to_string(GuestIdOf(n)), 1);
         }},
        {"remove a wedding party member",
         {"CWeddingPartySaves::DeleteMember"},
         [](int n) {
             int group = 0;
             const std::vector<int> members = GroupWithMembers(KillName(n, "Left"), group);
             return !members.empty() && CallRoutine([&] { return CWeddingPartySaves::DeleteMember("Bride", members[0]); });
         },
         [](CDbConnection& plan, int n) { return Members(plan, KillName(n, "Left"), "", kOrdered - 1); }},
        {"rename the old bridesmaids' group",
         {"CWeddingPartySaves::RenameOldBridesmaids"},
         [](int n) {
             // A group under the old title, known by a member of its own.
             try {
                 CDbTransaction transaction(g_MainConnection);
                 const std::int64_t group = g_MainConnection.ExecuteInsert(
                     "INSERT INTO WeddingPartyBrideGuestsCategories (WeddingPartyGuestCategoryTitle, MyIndex) VALUES "
                     "('Bride''s Maids', 50)");
                 g_MainConnection.Execute(
                     "INSERT INTO WeddingPartyBrideGuests (CategoryID, WeddingPartyGuestTitle, MyIndex) VALUES (?, ?, 0)",
                     {group, KillName(n, "Maid")});
                 transaction.Commit();
             } catch (const CDbError&) {
                 return false;
             }
             return CallRoutine([] { return CWeddingPartySaves::RenameOldBridesmaids(); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM WeddingPartyBrideGuestsCategories c JOIN "
                                "WeddingPartyBrideGuests m ON m.CategoryID=c.ID WHERE "
                                "c.WeddingPartyGuestCategoryTitle='Bridesmaids' AND m.WeddingPartyGuestTitle=?",
                                {KillName(n, "Maid")}, 1);
         }},
        {"put both sides' group members in a new order",
         {"CWeddingPartySaves::RenumberMembers"},
         [](int n) {
             // A group of each side under one title, each with its members at 10, 11, 12.
             int groups[2] = {0, 0};
             try {
                 CDbTransaction transaction(g_MainConnection);
                 for (int side = 0; side < 2; ++side) {
                     groups[side] = AddGroupAt(kSides[side], KillName(n, "Order"), 50);
                     AddMembers(kSides[side], groups[side], KillName(n, "Order"));
                 }
                 transaction.Commit();
             } catch (const CDbError&) {
                 return false;
             }
             return CallRoutine([&] { return CWeddingPartySaves::RenumberMembers(groups[0], groups[1]); });
         },
         // Each side's members are numbered 0, 1, 2 in their stored order.
         [](CDbConnection& plan, int n) {
             std::string faults;
             for (const char* side : kSides) {
                 const std::string members = PartyMemberTable(side);
                 faults += ExpectCount(plan,
                                       "SELECT count(*) AS n FROM " + members + " WHERE WeddingPartyGuestTitle=?1 AND "
                                       "MyIndex = ID - (SELECT min(ID) FROM " + members +
                                           " WHERE WeddingPartyGuestTitle=?1)",
                                       {KillName(n, "Order")}, kOrdered);
             }
             return faults;
         }},
        {"remove a wedding party group with its members, both sides numbered afresh",
         {"CWeddingPartySaves::DeleteGroup"},
         [](int n) {
             // The group goes from before the last of the bride's groups;
             // the groom's last group stands past a gap. Both lists are
             // numbered afresh, which brings each of the two within its
             // list's count.
             int group = 0;
             try {
                 CDbTransaction transaction(g_MainConnection);
                 group = AddGroupAt("Bride", KillName(n, "Disbanded"), kFarPlace + 2 * n);
                 AddMembers("Bride", group, KillName(n, "Disbanded"));
                 AddGroupAt("Bride", KillName(n, "Kept"), kFarPlace + 2 * n + 1);
                 AddGroupAt("Groom", KillName(n, "Gap"), kFarPlace + 2 * n);
                 transaction.Commit();
             } catch (const CDbError&) {
                 return false;
             }
             return CallRoutine([&] { return CWeddingPartySaves::DeleteGroup("Bride", group); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT (SELECT count(*) FROM WeddingPartyBrideGuestsCategories WHERE "
                                "WeddingPartyGuestCategoryTitle=?1) + (SELECT count(*) FROM WeddingPartyBrideGuests "
                                "WHERE WeddingPartyGuestTitle=?1) AS n",
                                {KillName(n, "Disbanded")}, 0) +
                    GroupWithinCount(plan, "Bride", KillName(n, "Kept")) +
                    GroupWithinCount(plan, "Groom", KillName(n, "Gap"));
         }},
    },
    {
        // The two sides' members are in the old order or the new one, never a mix.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM WeddingPartyBrideGuestsCategories c WHERE "
                                        "c.WeddingPartyGuestCategoryTitle LIKE 'Kill Order %' AND (SELECT "
                                        "count(*) FROM WeddingPartyBrideGuests WHERE CategoryID=c.ID AND MyIndex "
                                        "< 10) + (SELECT count(*) FROM WeddingPartyGroomGuests m JOIN "
                                        "WeddingPartyGroomGuestsCategories g ON m.CategoryID=g.ID WHERE "
                                        "g.WeddingPartyGuestCategoryTitle=c.WeddingPartyGuestCategoryTitle AND "
                                        "m.MyIndex < 10) NOT IN (0, 6)"),
                          "groups half in their new order");
        },
        // A removed group takes all its members.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM WeddingPartyBrideGuests m WHERE "
                                        "m.WeddingPartyGuestTitle LIKE 'Kill Disbanded %' AND NOT EXISTS (SELECT 1 "
                                        "FROM WeddingPartyBrideGuestsCategories WHERE ID=m.CategoryID)"),
                          "members of removed groups left behind");
        },
    });

} // namespace
