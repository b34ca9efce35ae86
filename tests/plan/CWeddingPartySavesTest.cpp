// The wedding party's saves on each side: groups and members placed after
// the last one, renamed, renumbered and removed (a group with its members),
// and a refused write that keeps it all.

#include "plan/weddingparty/CWeddingPartySaves.h"
#include "plan/weddingparty/WeddingPartyTables.h"

#include "RefusedSaves.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <string>

namespace {

// Each test starts with one group on each side: "Bride's Maids" holds Ann (guest 5) and Bo (guest
// 0), and "Ushers" holds Cy (guest 6).
class WeddingPartySavesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All four party tables are emptied first, so the places in the expectations start at 0
        // and no other rows show in Stored().
        for (const char* table : {"WeddingPartyBrideGuestsCategories", "WeddingPartyGroomGuestsCategories",
                                  "WeddingPartyBrideGuests", "WeddingPartyGroomGuests"})
            FixtureExecute(g_MainConnection, std::string("DELETE FROM ") + table);
        m_Maids = CWeddingPartySaves::AddGroup("Bride", "Bride's Maids");
        m_Ushers = CWeddingPartySaves::AddGroup("Groom", "Ushers");
        // The last argument is the member's GuestID, read back as "Ann/5".
        m_Ann = CWeddingPartySaves::AddMember("Bride", m_Maids, "Ann", 5);
        m_Bo = CWeddingPartySaves::AddMember("Bride", m_Maids, "Bo", 0);
        m_Cy = CWeddingPartySaves::AddMember("Groom", m_Ushers, "Cy", 6);
    }
    static std::string Value(const std::string& sql, const CDbParams& params = {}) { return PlanValue(sql, params); }
    static std::string Side(const char* side)
    {
        const std::string groups = PartyCategoryTable(side), members = PartyMemberTable(side);
        // A side reads as its groups "title=place", then ": ", then its members
        // "title/guest=place", each sorted by place and then by ID.
        return Value("SELECT group_concat(WeddingPartyGuestCategoryTitle || '=' || MyIndex, ' ') FROM (SELECT * FROM " +
                     groups + " ORDER BY MyIndex, ID)") +
               ": " +
               Value("SELECT group_concat(WeddingPartyGuestTitle || '/' || GuestID || '=' || MyIndex, ' ') FROM "
                     "(SELECT * FROM " +
                     members + " ORDER BY MyIndex, ID)");
    }
    static std::string Stored() { return Side("Bride") + " | " + Side("Groom"); }

    CTestInstall m_Install;
    int m_Maids = 0, m_Ushers = 0, m_Ann = 0, m_Bo = 0, m_Cy = 0;
};

TEST_F(WeddingPartySavesTest, GroupsAndMembersArePlacedAfterTheLastAndTreat9999AsNone)
{
    // The place is MyIndex: the first group and the first member on each side get 0, and Bo gets 1
    // after Ann.
    EXPECT_EQ(Stored(), "Bride's Maids=0: Ann/5=0 Bo/0=1 | Ushers=0: Cy/6=0");
    FixtureExecute(g_MainConnection, "UPDATE WeddingPartyBrideGuests SET MyIndex=9999 WHERE ID=?", {m_Bo});
    // With Bo's 9999 as the highest place in the group, the next place is 0, as if the group were
    // empty. For Ushers, Cy at 0 gives 1. Catering items differ here: they take 10000 after 9999.
    EXPECT_EQ(CWeddingPartySaves::NextMemberIndex(m_Maids, "Bride"), 0);
    EXPECT_EQ(CWeddingPartySaves::NextMemberIndex(m_Ushers, "Groom"), 1);
    EXPECT_EQ(CWeddingPartySaves::NextGroupIndex("Groom"), 1);
    FixtureExecute(g_MainConnection, "UPDATE WeddingPartyGroomGuestsCategories SET MyIndex=9999");
    EXPECT_EQ(CWeddingPartySaves::NextGroupIndex("Groom"), 0);
}

TEST_F(WeddingPartySavesTest, MembersAndGroupsAreRenamedRenumberedAndRemoved)
{
    // The expected text shows the group "Bride's Maids" renamed to "Bridesmaids".
    ASSERT_TRUE(CWeddingPartySaves::RenameOldBridesmaids());
    ASSERT_TRUE(CWeddingPartySaves::RenameMember("Bride", m_Ann, "Annie"));
    ASSERT_TRUE(CWeddingPartySaves::SetMember("Groom", m_Cy, "Cyril", 7));
    FixtureExecute(g_MainConnection, "UPDATE WeddingPartyBrideGuests SET MyIndex=7 WHERE ID=?", {m_Ann});
    // Ann was moved to 7 and Bo sits at 1. The members are numbered afresh in order of place, so
    // Bo becomes 0 and Annie 1.
    ASSERT_TRUE(CWeddingPartySaves::RenumberMembers(m_Maids, m_Ushers));
    EXPECT_EQ(Stored(), "Bridesmaids=0: Bo/0=0 Annie/5=1 | Ushers=0: Cyril/7=0");

    // Page Boys takes place 1 on the bride side. Once the Maids group is deleted it reads 0, and
    // the group's members are gone with it ("(none)").
    CWeddingPartySaves::AddGroup("Bride", "Page Boys");
    ASSERT_TRUE(CWeddingPartySaves::DeleteMember("Bride", m_Bo)); // the gap stays
    ASSERT_TRUE(CWeddingPartySaves::DeleteGroup("Bride", m_Maids));
    EXPECT_EQ(Stored(), "Page Boys=0: (none) | Ushers=0: Cyril/7=0");
}

TEST_F(WeddingPartySavesTest, ARefusedWriteKeepsBothSides)
{
    // The cases span both sides, and Stored covers both sides, so a refused save must leave the
    // other side unchanged too.
    ExpectEachRefused(
        {
            {"INSERT", "WeddingPartyGroomGuestsCategories",
             "add group", [] { return CWeddingPartySaves::AddGroup("Groom", "x") > 0; }},
            {"UPDATE", "WeddingPartyBrideGuestsCategories",
             "rename group", [&] { return CWeddingPartySaves::RenameGroup("Bride", m_Maids, "x"); }},
            {"INSERT", "WeddingPartyBrideGuests",
             "add member", [&] { return CWeddingPartySaves::AddMember("Bride", m_Maids, "x", 0) > 0; }},
            {"UPDATE", "WeddingPartyGroomGuests", "set member", [&] { return CWeddingPartySaves::SetMember("Groom", m_Cy, "x", 1); }},
            {"UPDATE", "WeddingPartyGroomGuests",
             "renumber members", [&] { return CWeddingPartySaves::RenumberMembers(m_Maids, m_Ushers); }},
            {"DELETE", "WeddingPartyBrideGuests", "delete member", [&] { return CWeddingPartySaves::DeleteMember("Bride", m_Bo); }},
            // The renumbering of the other side refused: the group and its members stay.
            {"UPDATE", "WeddingPartyGroomGuestsCategories",
             "delete group", [&] { return CWeddingPartySaves::DeleteGroup("Bride", m_Maids); }},
            {"UPDATE", "WeddingPartyBrideGuestsCategories", "rename old bridesmaids", [] { return CWeddingPartySaves::RenameOldBridesmaids(); }},
        },
        Stored);
}

} // namespace
