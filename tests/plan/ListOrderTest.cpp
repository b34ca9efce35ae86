#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

#include "RefusedSaves.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "platform/db/CWritingRoutine.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A list of its own, so the shipped rows play no part.
class ListOrderTest : public ::testing::Test {
protected:
    // The list's steps are run in changes of the test's own, on a table of
    // its own: every write here is the test's.
    const CWritingRoutine::Fixture m_OwnChanges;

    void SetUp() override
    {
        FixtureExecute(g_MainConnection, "CREATE TABLE Ordered (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Side INTEGER, "
                                 "MyIndex INTEGER)");
    }

    int Add(int side, int myIndex)
    {
        return static_cast<int>(FixtureExecuteInsert(g_MainConnection, "INSERT INTO Ordered (Side, MyIndex) VALUES (?, ?)",
                                                               {side, myIndex}));
    }

    int AddNamed(const char* name, int side, int myIndex)
    {
        return static_cast<int>(FixtureExecuteInsert(g_MainConnection, 
            "INSERT INTO Ordered (Name, Side, MyIndex) VALUES (?, ?, ?)", {name, side, myIndex}));
    }

    static std::string Value(const std::string& sql, const CDbParams& params = {}) { return PlanValue(sql, params); }

    int IdOf(const char* name) { return std::stoi(Value("SELECT ID FROM Ordered WHERE Name=?", {name})); }

    // Side 1 in stored order: "A0 B1 ...".
    std::string Side1()
    {
        return Value("SELECT group_concat(Name || MyIndex, ' ') FROM (SELECT * FROM Ordered WHERE Side=1 "
                     "ORDER BY MyIndex, ID)");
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
    const CStoredList list{"Ordered", "MyIndex, ID"};
    std::vector<int> ids = {Add(1, 0), Add(1, 3), Add(1, 3)};
    EXPECT_TRUE(MoveInList(g_MainConnection, list, ids[0], +1, MoveRule::Exchange));
    EXPECT_EQ(IndexOf(ids[0]), 3);
    EXPECT_EQ(IndexOf(ids[1]), 0);

    // The stored order is now ids[1], ids[0], ids[2]; the last two tie.
    EXPECT_TRUE(MoveInList(g_MainConnection, list, ids[0], +1, MoveRule::Exchange));
    EXPECT_EQ(IndexOf(ids[0]), 3) << "a tie exchanged leaves both where they were";
    EXPECT_TRUE(MoveInList(g_MainConnection, list, ids[0], +1, MoveRule::RenumberOnTie));
    EXPECT_EQ(IndexOf(ids[1]), 0);
    EXPECT_EQ(IndexOf(ids[2]), 1);
    EXPECT_EQ(IndexOf(ids[0]), 2);

    // Numbered afresh on every move, ties or not; the list's own ORDER BY
    // (ties latest first here) decides who the neighbour is.
    FixtureExecute(g_MainConnection, "UPDATE Ordered SET MyIndex=7");
    EXPECT_TRUE(MoveInList(g_MainConnection, {"Ordered", "MyIndex, ID DESC"}, ids[2], +1, MoveRule::RenumberAll));
    EXPECT_EQ(IndexOf(ids[1]), 0);
    EXPECT_EQ(IndexOf(ids[2]), 1);
    EXPECT_EQ(IndexOf(ids[0]), 2);
}

TEST_F(ListOrderTest, AChangeThatFailsPartWayKeepsNothingAndAMoveThatCannotBeMadeFailsIt)
{
    const CStoredList list{"Ordered", "MyIndex"};
    std::vector<int> ids = {Add(1, 4), Add(1, 7)};
    {
        // The second of the two writes is refused: the first goes back too.
        CRefusedWrite refused(g_MainConnection, "UPDATE", "Ordered", "NEW.ID = " + std::to_string(ids[1]));
        EXPECT_FALSE(RunPlanChange([&](CDbConnection& db) { RenumberList(db, list); }));
    }
    EXPECT_EQ(IndexOf(ids[0]), 4);
    EXPECT_EQ(IndexOf(ids[1]), 7);

    FixtureExecute(g_MainConnection, "DELETE FROM Ordered WHERE ID=?", {ids[1]});
    for (const int step : {+1, -1})
        EXPECT_FALSE(RunPlanChange(
            [&](CDbConnection& db) { MoveStoredRow(db, list, ids[0], step, MoveRule::Exchange); }))
            << "no neighbour that way";
    EXPECT_FALSE(RunPlanChange([&](CDbConnection& db) { MoveStoredRow(db, list, ids[1], -1, MoveRule::Exchange); }))
        << "a row no longer stored";
    EXPECT_EQ(IndexOf(ids[0]), 4) << "nothing of the moves was kept";

    EXPECT_TRUE(RunPlanChange([&](CDbConnection& db) { RenumberList(db, list); }));
    EXPECT_EQ(IndexOf(ids[0]), 0);
}

// The screen read A, B, C of side 1 (B with two rows hanging off it); then
// another change went in before the user's. The user's change, given only
// the key of the row chosen, still does what the user saw.
TEST_F(ListOrderTest, AScreenThatMissedAChangeStillChangesTheChosenRowOnly)
{
    FixtureExecute(g_MainConnection, "CREATE TABLE Hanging (ID INTEGER PRIMARY KEY AUTOINCREMENT, ParentID INTEGER)");
    struct {
        const char* what;
        const char* before; // the other change, made behind the screen's back
        const char* chosen;
        std::function<void(CDbConnection&, const CStoredList&, int)> change;
        const char* after; // the side's rows in stored order, and how many rows still hang off B
    } cases[] = {
        {"a row added where the chosen one moves", "INSERT INTO Ordered (Name, Side, MyIndex) VALUES ('X', 1, 1)", "C",
         [](CDbConnection& db, const CStoredList& list, int id) { MoveStoredRow(db, list, id, -1, MoveRule::Exchange); },
         "A0 B1 C1 X2 | 2"},
        {"its neighbour removed", "DELETE FROM Ordered WHERE Name='B'", "C",
         [](CDbConnection& db, const CStoredList& list, int id) { MoveStoredRow(db, list, id, -1, MoveRule::RenumberAll); },
         "C0 A1 | 2"},
        {"its neighbour moved away", "UPDATE Ordered SET MyIndex=9 WHERE Name='B'", "A",
         [](CDbConnection& db, const CStoredList& list, int id) { MoveStoredRow(db, list, id, +1, MoveRule::Exchange); },
         "C0 A2 B9 | 2"},
        {"a row added, then one taken out", "INSERT INTO Ordered (Name, Side, MyIndex) VALUES ('X', 1, 0)", "B",
         [](CDbConnection& db, const CStoredList& list, int id) { DeleteFromList(db, list, id); },
         "A0 X1 C2 | 2"},
        {"a row added under the parent taken out", "INSERT INTO Hanging (ParentID) SELECT ID FROM Ordered WHERE Name='B'",
         "B",
         [](CDbConnection& db, const CStoredList& list, int id) {
             DeleteWithChildren(db, list, id, {"Hanging", "ParentID"});
         },
         "A0 C1 | 0"},
    };
    for (const auto& c : cases) {
        FixtureExecute(g_MainConnection, "DELETE FROM Ordered");
        FixtureExecute(g_MainConnection, "DELETE FROM Hanging");
        const int a = AddNamed("A", 1, 0), b = AddNamed("B", 1, 1), other = AddNamed("O", 2, 1);
        AddNamed("C", 1, 2);
        for (int k = 0; k < 2; ++k)
            FixtureExecute(g_MainConnection, "INSERT INTO Hanging (ParentID) VALUES (?)", {b});
        FixtureExecute(g_MainConnection, "INSERT INTO Hanging (ParentID) VALUES (?)", {a});
        FixtureExecute(g_MainConnection, c.before);
        const int chosen = IdOf(c.chosen);
        const CStoredList list{"Ordered", "MyIndex, ID", "Side=?", {1}};
        EXPECT_TRUE(RunPlanChange([&](CDbConnection& db) { c.change(db, list, chosen); })) << c.what;
        EXPECT_EQ(Side1() + " | " + Value("SELECT count(*) FROM Hanging WHERE ParentID=?", {b}), c.after) << c.what;
        EXPECT_EQ(IndexOf(other), 1) << c.what << ": another list keeps its places";
        EXPECT_EQ(Value("SELECT count(*) FROM Hanging WHERE ParentID=?", {a}), "1") << c.what;
    }
}

} // namespace
