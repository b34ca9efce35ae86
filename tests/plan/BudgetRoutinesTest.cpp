// The budget's saves: the default budget written, costs and categories
// added, changed, moved and removed with what hangs on them, the budget's
// settings; a refused write keeps all of the change out.

#include "plan/budget/CBudgetCategories.h"
#include "plan/budget/CBudgetCosts.h"
#include "plan/budget/CBudgetSettings.h"
#include "plan/budget/CDefaultBudget.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the budget saves against a small sheet that every test starts from: categories Cakes at 0
// and Cars at 1, costs Cake, Topper and Limo, and an overall budget of 420. Sheet renders the
// categories, the costs and the overall budget as one string, so a test can compare the whole
// stored state in one check. The refusal test arms a CRefusedWrite for a statement kind and table,
// optionally with a condition. It expects the save to fail and the sheet and the Cake row to be
// unchanged, so each save must leave nothing half written. MAIN_PAYER is payer 0, not a guest.
const CCostPayer MAIN_PAYER = {0, false, "Main Payer"};

class BudgetRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tables are emptied first so that the expected sheets list only the rows added here.
        FixtureExecute(g_MainConnection, "DELETE FROM Costs");
        FixtureExecute(g_MainConnection, "DELETE FROM CostCategories");
        ASSERT_TRUE(CBudgetCategories::Add("Cakes", 0));
        ASSERT_TRUE(CBudgetCategories::Add("Cars", 1));
        // Costs name their category by its name. Add returns the new id, and only m_Cake is
        // checked to be positive before the tests use all three ids.
        m_Cake = CBudgetCosts::Add("Cake", "100", "90", "10", "Cakes", MAIN_PAYER);
        m_Topper = CBudgetCosts::Add("Topper", "20", "0", "0", "Cakes", MAIN_PAYER);
        m_Limo = CBudgetCosts::Add("Limo", "300", "0", "0", "Cars", MAIN_PAYER);
        ASSERT_GT(m_Cake, 0);
        // 420 is the value that every expected sheet ends with until a removal stores a new one.
        ASSERT_TRUE(CBudgetSettings::StoreOverall(420));
    }

    // "Name:OrderOf" of every category in its order, then each cost as
    // "Name@Category" in id order: the whole sheet as stored.
    static std::string Sheet()
    {
        std::string sheet;
        CDbRecordset rows;
        // Categories come in OrderOf then Name order, costs in id order, and a cost's CategoryID
        // holds the category name. The fixture reads "Cakes:0 Cars:1 Cake@Cakes Topper@Cakes
        // Limo@Cars = 420".
        rows.Open(g_MainConnection, "SELECT Name, OrderOf FROM CostCategories ORDER BY OrderOf, Name");
        for (; !rows.IsEOF(); rows.MoveNext())
            sheet += rows.GetField("Name").AsText() + ":" + rows.GetField("OrderOf").AsText() + " ";
        rows.Close();
        rows.Open(g_MainConnection, "SELECT Name, CategoryID FROM Costs ORDER BY ID");
        for (; !rows.IsEOF(); rows.MoveNext())
            sheet += rows.GetField("Name").AsText() + "@" + rows.GetField("CategoryID").AsText() + " ";
        return sheet + "= " + SettingValue("OverallBudget").ToUtf8();
    }
    static std::string Cost(int id, const char* columns)
    {
        CDbRecordset row;
        // columns is spliced in as an expression aliased v, so a caller can join several columns
        // with ||. The id is bound. A missing cost reads as "(none)".
        row.Open(g_MainConnection, std::string("SELECT ") + columns + " AS v FROM Costs WHERE ID=?", {id});
        return row.IsEOF() ? "(none)" : row.GetField("v").AsText();
    }

    CTestInstall m_Install;
    int m_Cake = 0, m_Topper = 0, m_Limo = 0;
};

TEST_F(BudgetRoutinesTest, TheDefaultBudgetReplacesTheSheetAndStoresWhatItAddsUpTo)
{
    // Writing the default budget removes the fixture's costs, so m_Cake is no longer found. It
    // stores as the overall budget the sum that SumOfBudgets gives for the same arguments,
    // formatted as a whole number.
    ASSERT_TRUE(CDefaultBudget::Write(20000, true));
    EXPECT_EQ(CountRows("CostCategories"), CDefaultBudget::CATEGORY_COUNT);
    EXPECT_EQ(CountRows("Costs"), CDefaultBudget::ITEM_COUNT);
    EXPECT_EQ(Cost(m_Cake, "Name"), "(none)");
    EXPECT_EQ(SettingValue("OverallBudget"), CString::Formatted("%lld", static_cast<long long>(
                                                                           CDefaultBudget::SumOfBudgets(20000, true))));
    // A second write, with 0 and false, stores "0" as the overall budget.
    ASSERT_TRUE(CDefaultBudget::Write(0, false));
    EXPECT_EQ(SettingValue("OverallBudget"), "0");

    ASSERT_TRUE(CDefaultBudget::Clear());
    EXPECT_EQ(CountRows("CostCategories") + CountRows("Costs"), 0);
    EXPECT_EQ(SettingValue("OverallBudget"), "0");
}

TEST_F(BudgetRoutinesTest, CostsAreAddedEditedAndRemovedWithTheOverallBudget)
{
    // Payer 9999, not a guest, keeps the typed name with its quote.
    const int typed = CBudgetCosts::Add("Baker's tip", "5", "5", "5", "Cakes", {9999, false, "Mr O'Neil"});
    ASSERT_GT(typed, 0);
    EXPECT_EQ(Cost(typed, "Name || '|' || PayerID || '|' || PayerName"), "Baker's tip|9999|Mr O'Neil");
    const int guest = CBudgetCosts::Add("Wine", "50", "0", "0", "Cakes", {12, true, "Ann Adams"});
    // A guest payer stores its id 12 and no name. ifnull turns the null into an empty string, so
    // the expected text is "12|".
    EXPECT_EQ(Cost(guest, "PayerID || '|' || ifnull(PayerName, '')"), "12|");

    ASSERT_TRUE(CBudgetCosts::Edit(m_Cake, "Big cake", "150", "140", "20", {9999, false, "Aunt"}));
    EXPECT_EQ(Cost(m_Cake, "Name || '|' || Budget || '|' || ActualCost || '|' || AmountPaid || '|' || PayerName"),
              "Big cake|150|140|20|Aunt");
    // Switching to a guest payer changes PayerID but leaves the PayerName already stored, "Aunt".
    ASSERT_TRUE(CBudgetCosts::Edit(m_Cake, "Big cake", "150", "140", "20", {12, true, "Ann Adams"}));
    EXPECT_EQ(Cost(m_Cake, "PayerID || '|' || PayerName"), "12|Aunt") << "a guest's name is not stored";
    ASSERT_TRUE(CBudgetCosts::SetValue(m_Cake, "AmountPaid", 7));
    ASSERT_TRUE(CBudgetCosts::SetNote(m_Cake, "Order's in"));
    EXPECT_EQ(Cost(m_Cake, "AmountPaid || '|' || MyNotes"), "7|Order's in");

    // Remove stores the overall budget it is given: 555 is stored as passed, not worked out from
    // the remaining costs.
    ASSERT_TRUE(CBudgetCosts::Remove(m_Topper, 555));
    EXPECT_EQ(Cost(m_Topper, "Name"), "(none)");
    EXPECT_EQ(SettingValue("OverallBudget"), "555");
}

TEST_F(BudgetRoutinesTest, CategoriesAreRenamedMovedAndRemovedWithTheirCosts)
{
    ASSERT_TRUE(CBudgetCategories::Rename("Cakes", "Baker's"));
    EXPECT_EQ(Sheet(), "Baker's:0 Cars:1 Cake@Baker's Topper@Baker's Limo@Cars = 420");
    // Rings added at 7 leaves a gap. Renumber closes it to 0, 1, 2 and keeps the order.
    ASSERT_TRUE(CBudgetCategories::Add("Rings", 7));
    ASSERT_TRUE(CBudgetCategories::Renumber());
    EXPECT_EQ(Sheet(), "Baker's:0 Cars:1 Rings:2 Cake@Baker's Topper@Baker's Limo@Cars = 420");
    // Two moves take Baker's from place 0, past Cars and Rings, to place 2. A third move from the
    // last place fails.
    ASSERT_TRUE(CBudgetCategories::Move("Baker's", +1));
    ASSERT_TRUE(CBudgetCategories::Move("Baker's", +1));
    EXPECT_FALSE(CBudgetCategories::Move("Baker's", +1)) << "the last goes no further";
    EXPECT_EQ(Sheet(), "Cars:0 Rings:1 Baker's:2 Cake@Baker's Topper@Baker's Limo@Cars = 420");
    // Removing the category also removes its costs Cake and Topper, and stores 300 as the overall
    // budget.
    ASSERT_TRUE(CBudgetCategories::Remove("Baker's", 300));
    EXPECT_EQ(Sheet(), "Cars:0 Rings:1 Limo@Cars = 300");
}

TEST_F(BudgetRoutinesTest, ARefusedWriteLeavesTheSheetAsItWas)
{
    // A snapshot of the sheet and of the Cake cost's stored fields, compared after each refusal.
    const std::string before = Sheet();
    const std::string cake = Cost(m_Cake, "Name || Budget || ActualCost || AmountPaid || ifnull(MyNotes, '')");
    struct {
        const char* what;
        const char* table;
        const char* when;
        std::function<bool()> change;
    } refusals[] = {
        // A default item in the middle of the generator's statements, or
        // the overall budget stored after them.
        {"INSERT", "Costs", "NEW.Name = 'Trips'", [] { return CDefaultBudget::Write(20000, true); }},
        {"UPDATE", "Settings", "NEW.Name = 'OverallBudget'", [] { return CDefaultBudget::Write(20000, true); }},
        {"INSERT", "CostCategories", "", [] { return CDefaultBudget::Write(0, false); }},
        {"DELETE", "CostCategories", "", [] { return CDefaultBudget::Clear(); }},
        // Each removal refused at its last statement or its first.
        {"UPDATE", "Settings", "", [&] { return CBudgetCosts::Remove(m_Topper, 1); }},
        {"UPDATE", "Settings", "", [&] { return CBudgetCategories::Remove("Cakes", 1); }},
        {"UPDATE", "CostCategories", "", [&] { return CBudgetCategories::Remove("Cakes", 1); }},
        {"DELETE", "CostCategories", "", [&] { return CBudgetCategories::Remove("Cakes", 1); }},
        {"DELETE", "Costs", "", [&] { return CBudgetCategories::Remove("Cakes", 1); }},
        // A rename refused for the category after its costs moved, or for the costs.
        {"UPDATE", "CostCategories", "", [] { return CBudgetCategories::Rename("Cakes", "Bakes"); }},
        {"UPDATE", "Costs", "", [] { return CBudgetCategories::Rename("Cakes", "Bakes"); }},
        {"UPDATE", "CostCategories", "NEW.Name = 'Cakes'", [] { return CBudgetCategories::Move("Cakes", +1); }},
        {"UPDATE", "CostCategories", "NEW.Name = 'Cars'", [] { return CBudgetCategories::Renumber(); }},
        {"INSERT", "CostCategories", "", [] { return CBudgetCategories::Add("Rings", 2); }},
        {"INSERT", "Costs", "", [] { return CBudgetCosts::Add("Pie", "1", "1", "1", "Cakes", MAIN_PAYER) >= 0; }},
        {"UPDATE", "Costs", "", [&] { return CBudgetCosts::Edit(m_Cake, "Pie", "1", "1", "1", MAIN_PAYER); }},
        {"UPDATE", "Costs", "", [&] { return CBudgetCosts::SetValue(m_Cake, "Budget", 1); }},
        {"UPDATE", "Costs", "", [&] { return CBudgetCosts::SetNote(m_Cake, "Note"); }},
        {"UPDATE", "Settings", "", [] { return CBudgetSettings::StoreOverall(1); }},
    };
    int row = 0;
    for (const auto& r : refusals) {
        SCOPED_TRACE("refusal " + std::to_string(row++));
        // A new refusal is armed for each row, and its lifetime ends with the iteration.
        CRefusedWrite refused(g_MainConnection, r.what, r.table, r.when);
        // Each change must report failure and leave the snapshot intact, even where the refused
        // statement comes after others in the same save, as with the OverallBudget update after
        // the default items. The Add row counts as failed only when the returned id is negative.
        EXPECT_FALSE(r.change());
        EXPECT_EQ(Sheet(), before);
        EXPECT_EQ(Cost(m_Cake, "Name || Budget || ActualCost || AmountPaid || ifnull(MyNotes, '')"), cake);
    }
}

TEST_F(BudgetRoutinesTest, TheBudgetSettingsAreStoredOrLeftAsTheyWere)
{
    // Store inserts a missing setting with Type COSTS. The second call updates that row.
    ASSERT_TRUE(CBudgetSettings::Store("BudgetKillTest", "5"));
    EXPECT_EQ(SettingValue("BudgetKillTest"), "5") << "a missing row is inserted";
    EXPECT_EQ(SettingValue("BudgetKillTest", "Type"), "COSTS");
    ASSERT_TRUE(CBudgetSettings::Store("BudgetKillTest", "6"));
    EXPECT_EQ(SettingValue("BudgetKillTest"), "6");

    ASSERT_TRUE(CBudgetSettings::SetOverallBudget("2500"));
    // SetOverallBudget also sets BudgetScreenEntered to 1, so the joined values read "2500"
    // followed by "1".
    EXPECT_EQ(SettingValue("OverallBudget") + SettingValue("BudgetScreenEntered"), "25001");
    // StoreViewMode returns 1 when a row changed, -1 when the write is refused, and 0 when no
    // ViewMode row exists.
    EXPECT_EQ(CBudgetSettings::StoreViewMode(2), 1);
    EXPECT_EQ(SettingValue("ViewMode"), "2");

    FixtureExecute(g_MainConnection, "UPDATE Settings SET Value1='0' WHERE Name='BudgetScreenEntered'");
    // Refuses every Settings update except the one to OverallBudget, so SetOverallBudget fails on
    // its BudgetScreenEntered write. The later "25000" shows that the OverallBudget write did not
    // stay either.
    CRefusedWrite refused(g_MainConnection, "UPDATE", "Settings", "NEW.Name <> 'OverallBudget'");
    EXPECT_FALSE(CBudgetSettings::SetOverallBudget("9000"));
    EXPECT_EQ(SettingValue("OverallBudget") + SettingValue("BudgetScreenEntered"), "25000");
    EXPECT_EQ(CBudgetSettings::StoreViewMode(1), -1);
    EXPECT_EQ(SettingValue("ViewMode"), "2");
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Name='ViewMode'");
    EXPECT_EQ(CBudgetSettings::StoreViewMode(1), 0) << "no row to change";
}

} // namespace
