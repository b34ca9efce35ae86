#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// SQLite's plan for a query, its lines joined.
std::string QueryPlan(const std::string& sql, CDbConnection& database = g_MainConnection)
{
    CDbRecordset rows;
    rows.Open(database, "EXPLAIN QUERY PLAN " + sql);
    std::string plan;
    for (; !rows.IsEOF(); rows.MoveNext())
        plan += rows.GetField("detail").AsText() + "; ";
    return plan;
}

TEST(PlanIndexes, TheListsAreReadThroughAnIndexWithoutASortAndAnUpgradeMakesAMissingOne)
{
    CTestInstall install;
    const char* costs = "SELECT * FROM Costs WHERE CategoryID=1";
    const char* seats = "SELECT * FROM SeatingPlanSeats WHERE SeatTableID=1";
    const char* family = "SELECT * FROM Guests WHERE FamilyID=1 ORDER BY ID";
    EXPECT_NE(QueryPlan(costs).find("IX_Costs_CategoryID"), std::string::npos) << QueryPlan(costs);
    EXPECT_NE(QueryPlan(seats).find("IX_SeatingPlanSeats_SeatTableID"), std::string::npos) << QueryPlan(seats);
    // A family's guests in the order they were added, through the shipped
    // index and without a sort.
    EXPECT_NE(QueryPlan(family).find("USING INDEX"), std::string::npos) << QueryPlan(family);
    EXPECT_EQ(QueryPlan(family).find("TEMP B-TREE"), std::string::npos) << QueryPlan(family);
    // The diet guests in their categories' order, and one category's, through
    // an index and without a sort.
    for (const char* diets : {"SELECT d.* FROM DietGuests d JOIN Guests g ON g.ID = d.GuestID "
                              "ORDER BY d.CategoryID, d.MyIndex, d.ID",
                              "SELECT * FROM DietGuests WHERE CategoryID=1 ORDER BY MyIndex"}) {
        EXPECT_NE(QueryPlan(diets).find("IX_DietGuests_CategoryID_MyIndex"), std::string::npos) << QueryPlan(diets);
        EXPECT_EQ(QueryPlan(diets).find("TEMP B-TREE"), std::string::npos) << QueryPlan(diets);
    }
    // Every category's documents, and the address book by its service, in
    // one read each through an index, without a sort.
    // So do the feed lists in both their orders, filtered or not.
    std::vector<std::string> ordered = {"SELECT * FROM Documents ORDER BY CatID, MyIndex, ID",
                                        "SELECT * FROM Documents WHERE CatID=1 ORDER BY MyIndex",
                                        "SELECT * FROM ServicesAddresses ORDER BY ServiceType, ID"};
    for (const std::string feed : {"Articles", "AllSeeingEyeEntries"})
        for (const std::string order : {" ORDER BY Views DESC, ID", " WHERE ReadYet='N' ORDER BY Views DESC",
                                        " ORDER BY DateAddedYear DESC, DateAddedMonth DESC, DateAddedDay DESC, ID"})
            ordered.push_back("SELECT * FROM " + feed + order);
    for (const std::string& sql : ordered) {
        EXPECT_NE(QueryPlan(sql).find("USING INDEX IX_"), std::string::npos) << sql << ": " << QueryPlan(sql);
        EXPECT_EQ(QueryPlan(sql).find("TEMP B-TREE"), std::string::npos) << sql << ": " << QueryPlan(sql);
    }
    // A supplier search reads one service's adverts, not every advert.
    const char* adverts = "SELECT * FROM FernleafAds WHERE Active='Y' AND ServiceType='Florist' AND "
                          "AdAppearsInCountry='Britain'";
    EXPECT_NE(QueryPlan(adverts, g_AccountsConnection).find("IX_FernleafAds_ServiceType"), std::string::npos)
        << QueryPlan(adverts, g_AccountsConnection);

    // A plan of an earlier version has none; bringing it up to the
    // definition files makes them.
    FixtureExecute(g_MainConnection, "DROP INDEX IX_Costs_CategoryID");
    EXPECT_EQ(QueryPlan(costs).find("IX_Costs_CategoryID"), std::string::npos);
    ASSERT_TRUE(ApplySchemaFile());
    EXPECT_NE(QueryPlan(costs).find("IX_Costs_CategoryID"), std::string::npos) << QueryPlan(costs);
}

} // namespace
