// Removing a guest or a family: the rows that hang on the guests go with
// them, the costs they paid for go back to the main payer, and a refused
// write keeps all of it.

#include "plan/guests/CGuestRemoval.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks guest and family removal on the family Adams of Ann and Al, a guest Zoe in no family, and
// costs paid by each guest plus one by the typed payer 9999. Every guest gets a seat, a diet row
// and a wedding-party row, so RowsOf counts 4 for a guest still present and 0 once removed.
// PayerOf reads who a cost is charged to, and 0 is the payer that removal leaves behind.
class GuestRemovalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Costs is emptied so that the count of all costs below is exactly the five added here.
        // The other tables are read only by guest id.
        FixtureExecute(g_MainConnection, "DELETE FROM Costs");
        m_Family = Insert("INSERT INTO Families (FamilyName) VALUES ('Adams')");
        m_Ann = Insert("INSERT INTO Guests (FamilyID, FirstName, LastName) VALUES (?, 'Ann', 'Adams')", {m_Family});
        m_Al = Insert("INSERT INTO Guests (FamilyID, FirstName, LastName) VALUES (?, 'Al', 'Adams')", {m_Family});
        // FamilyID 0 puts Zoe in no family, so family removal must leave her alone.
        m_Zoe = Insert("INSERT INTO Guests (FamilyID, FirstName, LastName) VALUES (0, 'Zoe', 'Solo')");
        for (int guest : {m_Ann, m_Al, m_Zoe}) {
            FixtureExecute(g_MainConnection, "INSERT INTO SeatingPlanSeats (SeatTableID, GuestID) VALUES (1, ?)", {guest});
            FixtureExecute(g_MainConnection, "INSERT INTO DietGuests (CategoryID, GuestID) VALUES (1, ?)", {guest});
            FixtureExecute(g_MainConnection, "INSERT INTO WeddingPartyBrideGuests (CategoryID, GuestID) VALUES (1, ?)", {guest});
        }
        // Ann pays two costs, and Al and Zoe one each. 9999 is a typed payer, not a guest.
        m_AnnCake = AddCost("Cake", m_Ann);
        m_AnnFlowers = AddCost("Flowers", m_Ann);
        m_AlCar = AddCost("Car", m_Al);
        m_ZoeBand = AddCost("Band", m_Zoe);
        m_Typed = AddCost("Dress", 9999);
    }

    static int Insert(const std::string& sql, const CDbParams& params = {})
    {
        return static_cast<int>(FixtureExecuteInsert(g_MainConnection, sql, params));
    }
    static int AddCost(const char* name, int payer)
    {
        // Every cost has payer name 'x' and category 'Cakes'; only the cost name and the payer
        // vary.
        return Insert("INSERT INTO Costs (Name, Budget, CategoryID, PayerID, PayerName) VALUES (?, '1', 'Cakes', ?, 'x')",
                      {name, payer});
    }
    static long long Count(const std::string& sql, const CDbParams& params = {})
    {
        CDbRecordset row;
        row.Open(g_MainConnection, sql, params);
        // Callers must alias their count as n, which is the field read here.
        return row.GetField("n").AsInteger();
    }
    static long long PayerOf(int cost)
    {
        CDbRecordset row;
        row.Open(g_MainConnection, "SELECT PayerID FROM Costs WHERE ID=?", {cost});
        return row.GetField("PayerID").AsInteger();
    }
    // Every row that names the guest, in the guest table and its dependants.
    static long long RowsOf(int guest)
    {
        // The guest row plus one row in each of the three dependant tables gives 4 after SetUp.
        long long rows = Count("SELECT count(*) AS n FROM Guests WHERE ID=?", {guest});
        for (const char* table : {"SeatingPlanSeats", "DietGuests", "WeddingPartyBrideGuests"})
            rows += Count(std::string("SELECT count(*) AS n FROM ") + table + " WHERE GuestID=?", {guest});
        return rows;
    }

    CTestInstall m_Install;
    int m_Family = 0, m_Ann = 0, m_Al = 0, m_Zoe = 0;
    int m_AnnCake = 0, m_AnnFlowers = 0, m_AlCar = 0, m_ZoeBand = 0, m_Typed = 0;
};

TEST_F(GuestRemovalTest, TheQuestionsCountTheSeatAndThePaidCosts)
{
    EXPECT_TRUE(CGuestRemoval::IsSeated(m_Ann));
    EXPECT_EQ(CGuestRemoval::CountPaidCosts(m_Ann), 2);
    EXPECT_EQ(CGuestRemoval::CountPaidCosts(m_Zoe), 1);
    // 3 is Ann's two costs plus Al's one. Zoe's cost is outside the family.
    EXPECT_EQ(CGuestRemoval::CountFamilyPaidCosts(m_Family), 3);
    FixtureExecute(g_MainConnection, "DELETE FROM SeatingPlanSeats WHERE GuestID=?", {m_Ann});
    EXPECT_FALSE(CGuestRemoval::IsSeated(m_Ann));
}

TEST_F(GuestRemovalTest, ARemovedGuestTakesItsRowsAndLeavesItsCostsWithTheMainPayer)
{
    ASSERT_TRUE(CGuestRemoval::RemoveGuest(m_Ann));
    EXPECT_EQ(RowsOf(m_Ann), 0);
    EXPECT_EQ(PayerOf(m_AnnCake), 0);
    EXPECT_EQ(PayerOf(m_AnnFlowers), 0);
    // All five costs remain: removal changes only the payer of the removed guest's costs.
    EXPECT_EQ(Count("SELECT count(*) AS n FROM Costs"), 5) << "no cost goes with its payer";
    // Nobody else's rows or costs.
    EXPECT_EQ(RowsOf(m_Al), 4);
    EXPECT_EQ(PayerOf(m_AlCar), m_Al);
    EXPECT_EQ(PayerOf(m_Typed), 9999);
}

TEST_F(GuestRemovalTest, ARemovedFamilyTakesItsGuestsAndReleasesTheirCosts)
{
    ASSERT_TRUE(CGuestRemoval::RemoveFamily(m_Family));
    EXPECT_EQ(Count("SELECT count(*) AS n FROM Families WHERE ID=?", {m_Family}), 0);
    EXPECT_EQ(RowsOf(m_Ann) + RowsOf(m_Al), 0);
    for (int cost : {m_AnnCake, m_AnnFlowers, m_AlCar})
        EXPECT_EQ(PayerOf(cost), 0);
    // Zoe, in no family, keeps her 4 rows and her cost.
    EXPECT_EQ(RowsOf(m_Zoe), 4);
    EXPECT_EQ(PayerOf(m_ZoeBand), m_Zoe);
}

TEST_F(GuestRemovalTest, ARefusedWriteKeepsTheGuestAndItsCosts)
{
    // The payer's release refused, then the guest's own delete refused.
    struct {
        const char* what;
        const char* table;
    } refusals[] = {{"UPDATE", "Costs"}, {"DELETE", "Guests"}, {"DELETE", "WeddingPartyBrideGuests"}};
    for (const auto& r : refusals) {
        CRefusedWrite refused(g_MainConnection, r.what, r.table);
        EXPECT_FALSE(CGuestRemoval::RemoveGuest(m_Ann)) << r.table;
        EXPECT_FALSE(CGuestRemoval::RemoveFamily(m_Family)) << r.table;
        EXPECT_EQ(RowsOf(m_Ann), 4) << r.table;
        EXPECT_EQ(RowsOf(m_Al), 4) << r.table;
        EXPECT_EQ(Count("SELECT count(*) AS n FROM Families WHERE ID=?", {m_Family}), 1) << r.table;
        EXPECT_EQ(PayerOf(m_AnnCake), m_Ann) << r.table;
        EXPECT_EQ(PayerOf(m_AlCar), m_Al) << r.table;
    }
}

} // namespace
