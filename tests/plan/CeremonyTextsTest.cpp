// The vows and the order of service: the sample vows on the first visit
// only, each person's vows and the person shown, the order of service in
// its one row; a refused write keeps what was stored.

#include "CCeremonyPlanTest.h"

#include "plan/ceremony/COrderOfService.h"
#include "plan/ceremony/CVows.h"
#include "tests/support/FixtureWrites.h"

namespace {

class CeremonyTextsTest : public CCeremonyPlanTest {
protected:
    static std::string Vows() { return Rows("SELECT WhoseVow, VowIndex, Vow FROM Vows ORDER BY ID"); }
    static std::string Setting(const char* name) { return Rows("SELECT Value1 FROM Settings WHERE Name=?", {name}); }
};

TEST_F(CeremonyTextsTest, TheSampleVowsComeOnceAndOnlyToAPlanWithoutVows)
{
    ASSERT_EQ(Setting("VowsBeenInBefore"), "9999");
    {
        // The sample refused: the visit is not marked either.
        CRefusedWrite refused(g_MainConnection, "INSERT", "Vows");
        EXPECT_FALSE(CVows::SeedOnFirstVisit("We'll always"));
        EXPECT_EQ(Setting("VowsBeenInBefore"), "9999");
        EXPECT_EQ(Vows(), "");
    }
    ASSERT_TRUE(CVows::SeedOnFirstVisit("We'll always"));
    EXPECT_EQ(Vows(), "Hers:1:We'll always,His:1:We'll always");
    EXPECT_EQ(Setting("VowsBeenInBefore"), "1");
    FixtureExecute(g_MainConnection, "DELETE FROM Vows");
    ASSERT_TRUE(CVows::SeedOnFirstVisit("Again"));
    EXPECT_EQ(Vows(), "");

    // A first visit to a plan that has vows marks the visit only.
    FixtureExecute(g_MainConnection, "UPDATE Settings SET Value1='9999' WHERE Name='VowsBeenInBefore'");
    Insert("INSERT INTO Vows (WhoseVow, VowIndex, Vow) VALUES ('His', 1, 'Mine')");
    ASSERT_TRUE(CVows::SeedOnFirstVisit("Sample"));
    EXPECT_EQ(Vows(), "His:1:Mine");
    EXPECT_EQ(Setting("VowsBeenInBefore"), "1");
}

TEST_F(CeremonyTextsTest, VowsAndTheOrderOfServiceAreStoredInTheirOwnRows)
{
    ASSERT_TRUE(CVows::Store("Hers", "I'll be there"));
    ASSERT_TRUE(CVows::Store("His", "So will I"));
    ASSERT_TRUE(CVows::Store("Hers", "<b>Always</b>"));
    EXPECT_EQ(Vows(), "Hers:1:<b>Always</b>,His:1:So will I");
    ASSERT_TRUE(CVows::Choose("His"));
    EXPECT_EQ(Setting("VowsSelected"), "His");

    FixtureExecute(g_MainConnection, "DELETE FROM OrderOfService");
    CString text;
    EXPECT_FALSE(COrderOfService::ReadStored(text));
    ASSERT_TRUE(COrderOfService::Store("Welcome<r>The couple's vows"));
    ASSERT_TRUE(COrderOfService::Store("Hymn"));
    EXPECT_EQ(Rows("SELECT WeddingPlanID, OrderOfServiceText FROM OrderOfService"), "0:Hymn");
    ASSERT_TRUE(COrderOfService::ReadStored(text));
    EXPECT_EQ(text, CString("Hymn"));
}

TEST_F(CeremonyTextsTest, ARefusedWriteKeepsWhatWasStored)
{
    // Vows for her only, an order of service.
    Insert("INSERT INTO Vows (WhoseVow, VowIndex, Vow) VALUES ('Hers', 1, 'Kept')");
    ASSERT_TRUE(COrderOfService::Store("Kept order"));
    auto stored = [] {
        return Vows() + "/" + Setting("VowsBeenInBefore") + "/" + Setting("VowsSelected") + "/" +
               Rows("SELECT OrderOfServiceText FROM OrderOfService");
    };
    ExpectEachRefused(
        {
            {"INSERT", "Vows", "new vows", [] { return CVows::Store("His", "New"); }},
            {"UPDATE", "Vows", "changed vows", [] { return CVows::Store("Hers", "New"); }},
            {"UPDATE", "Settings", "the person shown", [] { return CVows::Choose("His"); }},
            {"UPDATE", "OrderOfService", "the order of service", [] { return COrderOfService::Store("New"); }},
        },
        stored);
}

} // namespace
