#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list of its own, so the shipped rows play no part.
class ListOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_MainConnection.Execute("CREATE TABLE Ordered (ID INTEGER PRIMARY KEY AUTOINCREMENT, Side INTEGER, MyIndex INTEGER)");
    }

    int Add(int side, int myIndex)
    {
        return static_cast<int>(g_MainConnection.ExecuteInsert("INSERT INTO Ordered (Side, MyIndex) VALUES (?, ?)",
                                                               {side, myIndex}));
    }

    int IndexOf(int id)
    {
        CDbRecordset row;
        row.Open(g_MainConnection, "SELECT MyIndex FROM Ordered WHERE ID=?", {id});
        return static_cast<int>(row.GetField("MyIndex").AsInteger());
    }

    CTestInstall m_Install;
};

TEST_F(ListOrderTest, TheNextPlaceFollowsTheLastStoredOneAndAnUnsetLastPlaceIsTheListsOwnChoice)
{
    EXPECT_EQ(NextListIndex(g_MainConnection, "Ordered", UnsetIndex::None), 0) << "an empty list";
    Add(1, 0);
    Add(1, 4);
    Add(2, 9);
    EXPECT_EQ(NextListIndex(g_MainConnection, "Ordered", UnsetIndex::None), 10);
    EXPECT_EQ(NextListIndex(g_MainConnection, "Ordered", UnsetIndex::None, "Side=?", {1}), 5);
    EXPECT_EQ(NextListIndex(g_MainConnection, "Ordered", UnsetIndex::None, "Side=?", {3}), 0);
    Add(2, 9999);
    EXPECT_EQ(NextListIndex(g_MainConnection, "Ordered", UnsetIndex::None, "Side=?", {2}), 0) << "9999 is unset";
    EXPECT_EQ(NextListIndex(g_MainConnection, "Ordered", UnsetIndex::Number, "Side=?", {2}), 10000);
}

TEST_F(ListOrderTest, AMoveExchangesTwoPlacesAndATieIsRenumberedOnlyWhereTheListAsksForIt)
{
    std::vector<int> ids = {Add(1, 0), Add(1, 3), Add(1, 3)};
    MoveInList(g_MainConnection, "Ordered", ids, 0, 1, OrderTie::Exchange);
    EXPECT_EQ(IndexOf(ids[0]), 3);
    EXPECT_EQ(IndexOf(ids[1]), 0);

    // The shown order is now ids[1], ids[0], ids[2]; the last two tie.
    std::vector<int> shown = {ids[1], ids[0], ids[2]};
    MoveInList(g_MainConnection, "Ordered", shown, 1, 2, OrderTie::Exchange);
    EXPECT_EQ(IndexOf(ids[0]), 3) << "a tie exchanged leaves both where they were";
    MoveInList(g_MainConnection, "Ordered", shown, 1, 2, OrderTie::Renumber);
    EXPECT_EQ(IndexOf(ids[1]), 0);
    EXPECT_EQ(IndexOf(ids[2]), 1);
    EXPECT_EQ(IndexOf(ids[0]), 2);
}

TEST_F(ListOrderTest, AChangeThatFailsPartWayKeepsNothingAndAMissingRowFailsTheMove)
{
    std::vector<int> ids = {Add(1, 0), Add(1, 1)};
    {
        // The second of the two writes is refused: the first goes back too.
        CRefusedWrite refused(g_MainConnection, "UPDATE", "Ordered", "NEW.ID = " + std::to_string(ids[0]));
        EXPECT_FALSE(RunPlanChange([&](CDbConnection& db) { RenumberList(db, "Ordered", {ids[1], ids[0]}); }));
    }
    EXPECT_EQ(IndexOf(ids[0]), 0);
    EXPECT_EQ(IndexOf(ids[1]), 1);

    g_MainConnection.Execute("DELETE FROM Ordered WHERE ID=?", {ids[1]});
    EXPECT_FALSE(RunPlanChange(
        [&](CDbConnection& db) { MoveInList(db, "Ordered", ids, 0, 1, OrderTie::Exchange); }));
    EXPECT_EQ(IndexOf(ids[0]), 0) << "nothing of the move was kept";

    EXPECT_TRUE(RunPlanChange([&](CDbConnection& db) { RenumberList(db, "Ordered", {ids[0]}); }));
}

} // namespace
