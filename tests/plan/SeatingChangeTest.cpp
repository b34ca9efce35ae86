// Storing the seating plan's changes: each change's writes run in the order
// the screen added them, all of them or none; a table goes with its seats.

#include "plan/seating/CSeatingChange.h"
#include "plan/seating/CTableRename.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class SeatingChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureExecute(g_MainConnection, "DELETE FROM SeatingPlanSeats");
        FixtureExecute(g_MainConnection, "DELETE FROM SeatingPlanTables");
        m_Top = AddTable("Top", 0);
        m_Side = AddTable("Side", 10);
    }

    static int AddTable(const char* name, int x)
    {
        CSeatingChange change;
        change.AddTable(name, x, 2, 4, 3);
        EXPECT_TRUE(change.Store());
        return change.NewTableId();
    }
    static std::string Rows(const char* sql)
    {
        std::string text;
        CDbRecordset rows;
        rows.Open(g_MainConnection, sql);
        for (; !rows.IsEOF(); rows.MoveNext())
            text += rows.GetField("r").AsText() + "; ";
        return text;
    }
    std::string Tables() const
    {
        return Rows("SELECT TableName||' '||X||' '||Y||' '||Width||' '||Height AS r FROM SeatingPlanTables ORDER BY ID");
    }
    // guest: table (Top/Side), side, seat number, name
    std::string Seats() const
    {
        return Rows("SELECT s.GuestID||': '||t.TableName||' '||s.TableQuadrant||' '||s.SeatNumber||' '||s.GuestName AS r "
                    "FROM SeatingPlanSeats s LEFT JOIN SeatingPlanTables t ON t.ID=s.SeatTableID "
                    "ORDER BY s.GuestID, s.SeatNumber");
    }
    // Ann (1) and Bo (2) at the top table, Cy (3) at the side one.
    void SeatThree()
    {
        CSeatingChange change;
        change.SeatGuest(m_Top, 1, "Ann", 0, 1);
        change.SeatGuest(m_Top, 2, "Bo", 1, 1);
        change.SeatGuest(m_Side, 3, "Cy", 0, 2);
        ASSERT_TRUE(change.Store());
    }

    CTestInstall m_Install;
    int m_Top = 0, m_Side = 0;
};

TEST_F(SeatingChangeTest, TablesAndSeatsAreStoredInTheOrderTheScreenAddedThem)
{
    EXPECT_GT(m_Top, 0);
    EXPECT_GT(m_Side, m_Top);
    SeatThree();
    EXPECT_EQ(Seats(), "1: Top 1 0 Ann; 2: Top 1 1 Bo; 3: Side 2 0 Cy; ");

    // A guest seated again keeps one row; a swap of two seated guests.
    CSeatingChange change;
    change.SeatGuest(m_Side, 1, "Ann", 3, 0);
    change.MoveSeat(2, 0, m_Side, 2);
    change.MoveSeat(3, 1, m_Top, 1);
    ASSERT_TRUE(change.Store());
    EXPECT_EQ(Seats(), "1: Side 0 3 Ann; 2: Side 2 0 Bo; 3: Top 1 1 Cy; ");

    // A table dragged and grown at its front moves its guests along.
    change.PlaceTable(m_Top, 5, 6, 7, 8);
    change.NumberSeat(3, 4);
    change.UnseatGuest(1);
    ASSERT_TRUE(change.Store());
    EXPECT_EQ(Tables(), "Top 5 6 7 8; Side 10 2 4 3; ");
    EXPECT_EQ(Seats(), "2: Side 2 0 Bo; 3: Top 1 4 Cy; ");

    ASSERT_TRUE(CTableRename::Rename(m_Side, "Top"));
    EXPECT_EQ(Tables(), "Top 5 6 7 8; Top 10 2 4 3; ") << "a name another table has is allowed";
}

TEST_F(SeatingChangeTest, ARemovedTableTakesEverySeatRowOfItsOwnAndClearingTakesAll)
{
    SeatThree();
    // A stray second row of Ann's at the top table goes too.
    FixtureExecute(g_MainConnection, 
        "INSERT INTO SeatingPlanSeats (SeatNumber, SeatTableID, TableQuadrant, GuestID, GuestName) VALUES (2, ?, 0, 1, 'Ann')",
        {m_Top});
    CSeatingChange change;
    change.RemoveTable(m_Top);
    ASSERT_TRUE(change.Store());
    EXPECT_EQ(Tables(), "Side 10 2 4 3; ");
    EXPECT_EQ(Seats(), "3: Side 2 0 Cy; ");
    change.ClearAll();
    ASSERT_TRUE(change.Store());
    EXPECT_EQ(Tables() + Seats(), "");
}

TEST_F(SeatingChangeTest, ARefusedWriteKeepsNoneOfTheChange)
{
    SeatThree();
    const std::string before = Tables() + Seats();
    struct {
        const char* what;
        const char* table;
        std::function<void(CSeatingChange&)> add;
    } cases[] = {
        // A new table over a seated guest: the unseating, then the refused insert.
        {"INSERT", "SeatingPlanTables",
         [](CSeatingChange& c) {
             c.UnseatGuest(3);
             c.AddTable("New", 20, 2, 2, 2);
         }},
        // A table removed with its guests: the table's row refused last.
        {"DELETE", "SeatingPlanTables",
         [&](CSeatingChange& c) {
             c.UnseatGuest(1);
             c.UnseatGuest(2);
             c.RemoveTable(m_Top);
         }},
        // A drag: the table placed, its seats' numbers refused.
        {"UPDATE", "SeatingPlanSeats",
         [&](CSeatingChange& c) {
             c.PlaceTable(m_Top, 9, 9, 4, 3);
             c.NumberSeat(1, 3);
         }},
        // A guest from the panel: the old row deleted, the new one refused.
        {"INSERT", "SeatingPlanSeats", [&](CSeatingChange& c) { c.SeatGuest(m_Side, 2, "Bo", 1, 0); }},
    };
    for (const auto& c : cases) {
        CRefusedWrite refused(g_MainConnection, c.what, c.table);
        CSeatingChange change;
        c.add(change);
        EXPECT_FALSE(change.Store()) << c.what << " " << c.table;
        EXPECT_EQ(change.NewTableId(), 0);
        EXPECT_EQ(Tables() + Seats(), before) << c.what << " " << c.table;
    }
    CRefusedWrite refused(g_MainConnection, "UPDATE", "SeatingPlanTables");
    EXPECT_FALSE(CTableRename::Rename(m_Top, "Renamed"));
    EXPECT_EQ(Tables() + Seats(), before);
}

} // namespace
