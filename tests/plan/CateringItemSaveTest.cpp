// Storing catering items: a new item takes the place after the last one, an
// edit keeps its place, a removal numbers the rest afresh, a move exchanges
// two places; a refused write leaves the list as it was.

#include "plan/catering/CCateringItem.h"
#include "plan/catering/CCateringItemOrder.h"
#include "plan/catering/CCateringItemSave.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// SetUp clears CateringItems, so the places in each test come only from the items that test adds.
class CateringItemSaveTest : public ::testing::Test {
protected:
    void SetUp() override { FixtureExecute(g_MainConnection, "DELETE FROM CateringItems"); }

    // Builds a per-head item with a price to three decimals, a chosen-guests text and a main meal
    // option; PerTable builds a per-table item at price 3 with its table multiplier.
    static CCateringItemFields PerHead(const char* name, const char* chosen, int option)
    {
        CCateringItemFields fields;
        fields.m_Name = name;
        fields.m_Type = CCateringItem::kPerHead;
        fields.m_Price = 12.345;
        fields.m_ChosenGuests = chosen;
        fields.m_MealOption = option;
        return fields;
    }
    static CCateringItemFields PerTable(const char* name, int perTable)
    {
        CCateringItemFields fields;
        fields.m_Name = name;
        fields.m_Type = CCateringItem::kPerTable;
        fields.m_Price = 3;
        fields.m_TableMultiplier = perTable;
        return fields;
    }
    // The list as stored: "name place" in stored order.
    static std::string Stored()
    {
        std::string list;
        CDbRecordset rows;
        // Ordering by ID after MyIndex lists items that share a place in the order they were
        // added.
        rows.Open(g_MainConnection, "SELECT Name, MyIndex FROM CateringItems ORDER BY MyIndex, ID");
        for (; !rows.IsEOF(); rows.MoveNext())
            list += rows.GetField("Name").AsText() + " " + std::to_string(rows.GetField("MyIndex").AsInteger()) + "; ";
        return list;
    }
    static std::string Field(int id, const char* column)
    {
        CDbRecordset row;
        row.Open(g_MainConnection, std::string("SELECT ") + column + " AS v FROM CateringItems WHERE ID=?", {id});
        // A missing row reads "(gone)" instead of reading a field from an empty recordset.
        return row.IsEOF() ? "(gone)" : row.GetField("v").AsText();
    }
    // Three items, ids in shown order.
    std::vector<int> AddThree()
    {
        // The items get places 0, 1 and 2 in this order: Beef, Wine, Cake.
        return {CCateringItemSave::Add(PerHead("Beef", "|1||2|", 1)), CCateringItemSave::Add(PerTable("Wine", 2)),
                CCateringItemSave::Add(PerTable("Cake", 1))};
    }

    CTestInstall m_Install;
};

TEST_F(CateringItemSaveTest, ANewItemFollowsTheHighestPlaceEvenAnUnsetOne)
{
    std::vector<int> ids = AddThree();
    for (int id : ids)
        EXPECT_GT(id, 0);
    EXPECT_EQ(Stored(), "Beef 0; Wine 1; Cake 2; ");
    EXPECT_EQ(Field(ids[0], "ChosenGuests"), "|1||2|");
    EXPECT_EQ(Field(ids[0], "MainMealOption"), "1");
    EXPECT_EQ(Field(ids[0], "Price"), "12.35") << "stored to the cent";
    EXPECT_EQ(Field(ids[1], "TableMultiplier"), "2");
    // With Cake moved to 9999, the next item takes 9999 + 1 = 10000; the highest place counts even
    // when it is 9999.
    FixtureExecute(g_MainConnection, "UPDATE CateringItems SET MyIndex=9999 WHERE ID=?", {ids[2]});
    int after = CCateringItemSave::Add(PerTable("Tea", 1));
    EXPECT_EQ(Field(after, "MyIndex"), "10000");
}

TEST_F(CateringItemSaveTest, AnEditKeepsThePlaceAndAnotherChargeTypeDropsThePerHeadFields)
{
    std::vector<int> ids = AddThree();
    // Wine, a per-table item with multiplier 2, becomes per-head Lamb: its multiplier is stored as
    // 0 and it keeps place 1.
    ASSERT_TRUE(CCateringItemSave::Edit(ids[1], PerHead("Lamb", "|7|", 2)));
    EXPECT_EQ(Field(ids[1], "Name"), "Lamb");
    EXPECT_EQ(Field(ids[1], "ChosenGuests"), "|7|");
    EXPECT_EQ(Field(ids[1], "TableMultiplier"), "0");
    // These columns are set by hand so that their clearing on a switch to per-table can be seen.
    FixtureExecute(g_MainConnection, "UPDATE CateringItems SET DietaryRequirements='x', MyNotes='y' WHERE ID=?", {ids[0]});
    ASSERT_TRUE(CCateringItemSave::Edit(ids[0], PerTable("Beef", 4)));
    EXPECT_EQ(Field(ids[0], "DietaryRequirements"), "");
    EXPECT_EQ(Field(ids[0], "MyNotes"), "");
    EXPECT_EQ(Field(ids[0], "TableMultiplier"), "4");
    EXPECT_EQ(Stored(), "Beef 0; Lamb 1; Cake 2; ");
}

TEST_F(CateringItemSaveTest, ARemovalRenumbersTheRestAndAMoveExchangesOrRenumbersATie)
{
    std::vector<int> ids = AddThree();
    // Cake, at place 2, moves up one and trades places with Wine at 1.
    ASSERT_TRUE(CCateringItemOrder::Move(ids[2], ids[1], -1));
    EXPECT_EQ(Stored(), "Beef 0; Cake 1; Wine 2; ");
    // Two items on one place (listed in the order they were added): the list
    // is numbered afresh in its new order.
    FixtureExecute(g_MainConnection, "UPDATE CateringItems SET MyIndex=5");
    // With every place at 5, the ID order lists Beef, Wine, Cake. Moving Beef down one puts Wine
    // first, and the list is numbered 0, 1, 2.
    ASSERT_TRUE(CCateringItemOrder::Move(ids[0], ids[1], +1));
    EXPECT_EQ(Stored(), "Wine 0; Beef 1; Cake 2; ");
    // Wine is removed from place 0, and Beef and Cake are numbered afresh as 0 and 1.
    ASSERT_TRUE(CCateringItemOrder::Remove(ids[1]));
    EXPECT_EQ(Stored(), "Beef 0; Cake 1; ");
}

TEST_F(CateringItemSaveTest, ARefusedWriteLeavesTheListAsItWas)
{
    std::vector<int> ids = AddThree();
    // The places are shifted to 3, 4 and 5, so a renumbering that stayed behind would show as 0,
    // 1, ... in Stored().
    FixtureExecute(g_MainConnection, "UPDATE CateringItems SET MyIndex=MyIndex+3");
    const std::string before = Stored();
    // This condition limits the refused UPDATE to Wine's row, so the write to the first of the two
    // places gets through.
    const std::string second = "OLD.ID = " + std::to_string(ids[1]);
    struct {
        const char* what;
        std::string when;
        std::function<bool()> save;
    } cases[] = {
        {"INSERT", "", [] { return CCateringItemSave::Add(PerTable("Tea", 1)) != -1; }},
        {"UPDATE", "", [&] { return CCateringItemSave::Edit(ids[1], PerTable("Tea", 1)); }},
        {"DELETE", "", [&] { return CCateringItemOrder::Remove(ids[1]); }},
        // The delete goes through, the renumbering after it is refused.
        {"UPDATE", "", [&] { return CCateringItemOrder::Remove(ids[0]); }},
        // The first place written, the second refused.
        {"UPDATE", second, [&] { return CCateringItemOrder::Move(ids[0], ids[1], +1); }},
    };
    for (const auto& c : cases) {
        // The CRefusedWrite object is scoped to one pass of the loop, so each case is run with its
        // own refusal.
        CRefusedWrite refused(g_MainConnection, c.what, "CateringItems", c.when);
        EXPECT_FALSE(c.save()) << c.what << " " << c.when;
        EXPECT_EQ(Stored(), before) << c.what << " " << c.when;
    }
}

} // namespace
