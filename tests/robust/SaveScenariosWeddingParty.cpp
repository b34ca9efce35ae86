// The wedding party's saves under the kill loop: a group and a member
// added, a group's members put in a new order, and a group removed with its
// members.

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

// Every group of a side in its stored order, as the screen shows them.
std::vector<int> StoredGroups(const char* side)
{
    return StoredIds(g_MainConnection, PartySql("SELECT ID FROM %s ORDER BY MyIndex, ID", PartyCategoryTable(side)));
}

// A bride's group with members at places 10, 11, 12: the scenario's own
// preparation (not acknowledged), in one transaction. Empty when it could
// not be written.
std::vector<int> GroupWithMembers(const std::string& title, int& groupId)
{
    std::vector<int> members;
    try {
        CDbTransaction transaction(g_MainConnection);
        groupId = static_cast<int>(g_MainConnection.ExecuteInsert(
            "INSERT INTO WeddingPartyBrideGuestsCategories (WeddingPartyGuestCategoryTitle, MyIndex) VALUES (?, 50)",
            {title}));
        for (int m = 0; m < kOrdered; ++m)
            members.push_back(static_cast<int>(g_MainConnection.ExecuteInsert(
                "INSERT INTO WeddingPartyBrideGuests (CategoryID, WeddingPartyGuestTitle, MyIndex) VALUES (?, ?, ?)",
                {groupId, title, kFirstPlace + m})));
        transaction.Commit();
    } catch (const CDbError&) {
        members.clear();
    }
    return members;
}

CSaveScenarios::Add added(
    {
        {"add a wedding party group",
         [](int n) { return CWeddingPartySaves::AddGroup(n % 2 ? "Bride" : "Groom", KillName(n, "Group")) > 0; },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                PartySql("SELECT count(*) AS n FROM %s WHERE WeddingPartyGuestCategoryTitle=?",
                                         PartyCategoryTable(n % 2 ? "Bride" : "Groom")),
                                {KillName(n, "Group")}, 1);
         }},
        {"add a wedding party member",
         [](int n) {
             const std::vector<int> groups = StoredGroups("Groom");
             return !groups.empty() && CWeddingPartySaves::AddMember("Groom", groups.front(), KillName(n, "Usher"), 0) > 0;
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM WeddingPartyGroomGuests WHERE WeddingPartyGuestTitle=?",
                                {KillName(n, "Usher")}, 1);
         }},
        {"put a wedding party group's members in a new order",
         [](int n) {
             int group = 0;
             std::vector<int> members = GroupWithMembers(KillName(n, "Order"), group);
             std::reverse(members.begin(), members.end());
             return !members.empty() && CWeddingPartySaves::RenumberMembers(members, {});
         },
         // The last member added is first now.
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM WeddingPartyBrideGuests WHERE WeddingPartyGuestTitle=? AND "
                                "MyIndex = 2 - (ID - (SELECT min(ID) FROM WeddingPartyBrideGuests WHERE "
                                "WeddingPartyGuestTitle=?1))",
                                {KillName(n, "Order")}, kOrdered);
         }},
        {"remove a wedding party group with its members",
         [](int n) {
             int group = 0;
             const std::vector<int> members = GroupWithMembers(KillName(n, "Disbanded"), group);
             if (members.empty())
                 return false;
             std::vector<int> bride = StoredGroups("Bride");
             std::erase(bride, group);
             return CWeddingPartySaves::DeleteGroup("Bride", group, members, bride, StoredGroups("Groom"));
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT (SELECT count(*) FROM WeddingPartyBrideGuestsCategories WHERE "
                                "WeddingPartyGuestCategoryTitle=?1) + (SELECT count(*) FROM WeddingPartyBrideGuests "
                                "WHERE WeddingPartyGuestTitle=?1) AS n",
                                {KillName(n, "Disbanded")}, 0);
         }},
    },
    {
        // A group's members are in the old order or the new one, never a mix.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM WeddingPartyBrideGuestsCategories c WHERE "
                                        "c.WeddingPartyGuestCategoryTitle LIKE 'Kill Order %' AND (SELECT "
                                        "count(*) FROM WeddingPartyBrideGuests WHERE CategoryID=c.ID AND MyIndex "
                                        "< 10) NOT IN (0, 3)"),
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
