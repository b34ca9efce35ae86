// The two generators of the default budget: the rows and budgets they
// write, the stored total, and one change that is stored whole or not at all.

#include "CBudgetFixture.h"

#include "plan/budget/CDefaultBudget.h"

#include <numeric>

namespace {

using GeneratorTest = CBudgetFixture;

// Budgets at a total of 20000, in the order the items are written.
const int BUDGETS_AT_20000[CDefaultBudget::ITEM_COUNT] = {
    40,  267, 33,  33,  400,  400, 133, 67,   100,  160, 133, 160, 1600, 267, 67, 533, 67, 33,
    667, 67,  67,  267, 13,   1333, 67, 67,   40,   1333, 33, 100, 67,  67,  13, 67,  1333, 67,
    5333, 67, 400, 67,  293,  80,  40,  80,   267,  133, 1707, 667, 267, 13, 27,  67,  267, 67,
};
// Sums in sheet order; each one adds that category's item budgets from the table above, e.g. 373 =
// 40 + 267 + 33 + 33 and 800 = 400 + 400.
const int CATEGORY_SUMS_AT_20000[CDefaultBudget::CATEGORY_COUNT] = {373, 800, 2620, 667, 834,  280, 2840, 347,
                                                                    6733, 534, 293, 200,  400, 2641, 441};

// One stored cost row read as text; category holds the CategoryID column, which the generators
// fill with the category's name.
struct CStoredCost {
    int id;
    CString name, budget, category;
};

// Rows come back by ascending ID, so with growing ids the index order is the order in which they
// were written.
std::vector<CStoredCost> StoredCosts()
{
    std::vector<CStoredCost> costs;
    CDbRecordsetPtr recordset;
    OpenRecordset(recordset, "SELECT * FROM Costs ORDER BY ID");
    for (; !recordset->IsEOF(); recordset->MoveNext()) {
        SetCurrentRecordset(recordset);
        costs.push_back({ReadFieldInt("ID"), ReadFieldString("Name"), ReadFieldString("Budget"),
                         ReadFieldString("CategoryID")});
    }
    return costs;
}

TEST_F(GeneratorTest, PresetAtTwentyThousandGivesTheTableAndStoresTheSum)
{
    OpenBudget();
    m_Budget.GeneratePresetBudget(20000);
    // No notice means every write of the generator succeeded.
    EXPECT_TRUE(m_Notices.empty());
    const std::vector<CStoredCost> costs = StoredCosts();
    ASSERT_EQ(costs.size(), 54u);
    for (size_t i = 0; i < costs.size(); ++i)
        EXPECT_EQ(costs[i].budget, CString::Formatted("%i", BUDGETS_AT_20000[i])) << costs[i].name.ToUtf8();
    ASSERT_EQ(m_Budget.m_CategoryCount, 15);
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(Category(c).m_SumBudget, CATEGORY_SUMS_AT_20000[c]) << Category(c).m_Name.ToUtf8();
    // 20003 rather than 20000 because the overall budget is the sum of the rounded item budgets,
    // which the last check confirms from the table.
    EXPECT_EQ(m_Budget.m_OverallBudget, 20003);
    EXPECT_EQ(Setting("OverallBudget"), CString("20003"));
    EXPECT_EQ(std::accumulate(std::begin(BUDGETS_AT_20000), std::end(BUDGETS_AT_20000), 0), 20003);
}

TEST_F(GeneratorTest, OverallBudgetsOfSeveralTotals)
{
    OpenBudget();
    struct Case {
        int total, overall;
    } cases[] = {{0, 0}, {300, 278}, {750, 738}, {800, 802}, {10000, 9997}, {15000, 15000}, {50000, 50003},
                 {100000, 99997}, {100, 87}};
    // One sheet serves every case, since each run replaces the budget written by the one before.
    for (const Case& c : cases) {
        m_Budget.GeneratePresetBudget(c.total);
        EXPECT_EQ(m_Budget.m_OverallBudget, c.overall) << c.total;
        EXPECT_EQ(Setting("OverallBudget"), CString::Formatted("%i", c.overall)) << c.total;
    }
    EXPECT_TRUE(m_Notices.empty());
}

TEST(DefaultBudget, HisEqualsHersAtEveryTotal)
{
    // Steps of 37 sample totals below 200000 without testing every value.
    for (int total = 0; total < 200000; total += 37) {
        const std::vector<CString> statements = CDefaultBudget::Statements(total, true);
        ASSERT_EQ(statements.size(), 72u);
        // "Hers" and "His" are statements 10 and 11 (after the category "Rings").
        ASSERT_NE(statements[9].Find("'Hers'"), -1);
        ASSERT_NE(statements[10].Find("'His'"), -1);
        CString hers = statements[9];
        // Renaming the Hers statement must give the His statement exactly, so both items always
        // get the same budget.
        hers.Replace("'Hers'", "'His'");
        EXPECT_EQ(hers, statements[10]) << total;
    }
}

TEST(DefaultBudget, BothGeneratorsWriteTheSameStatementsButForBudgetsAndOneKey)
{
    // At a total of 0 every preset budget is 0, so any difference between the two lists can only
    // lie in text other than the budgets.
    const std::vector<CString> preset = CDefaultBudget::Statements(0, true);
    const std::vector<CString> empty = CDefaultBudget::Statements(0, false);
    ASSERT_EQ(preset.size(), empty.size());
    EXPECT_EQ(preset[0], CString("UPDATE Settings SET Value1=0 WHERE Name='OverallBudget'"));
    EXPECT_EQ(preset[3], CString("INSERT INTO CostCategories (Name, OrderOf) VALUES ('Stationery', 0)"));
    EXPECT_EQ(preset[4], CString("INSERT INTO Costs (Name, PerHead, Budget, AmountPaid, CategoryID, PayerID, MyNotes, "
                                 "PayerName) VALUES ('Announcements', '0', '0', '0', 'Stationery', '0', '', '')"));
    int differing = 0;
    for (size_t i = 0; i < preset.size(); ++i)
        if (preset[i] != empty[i]) {
            ++differing;
            // The doubled apostrophe is SQL quoting; the two generators spell this one category
            // name in different case.
            EXPECT_NE(preset[i].Find("'Bridesmaid''s / flower girl'"), -1) << preset[i].ToUtf8();
            EXPECT_NE(empty[i].Find("'Bridesmaid''s / Flower Girl'"), -1) << empty[i].ToUtf8();
        }
    // Exactly 4 statements carry that name and differ; every other statement matches.
    EXPECT_EQ(differing, 4);
}

TEST_F(GeneratorTest, ReplacesTheBudgetWithNewIdsAndLeavesSubCostsAlone)
{
    AddCategory("Old", 0);
    const int oldId = AddCost("Old", "Old cost", "5");
    // A sub cost pointing at cost 1, which is not removed by the generator, so the count stays 1.
    Execute("INSERT INTO SubCosts (CostID, Name, Budget) VALUES (1, 'Orphan', '3')");
    OpenBudget();
    // Runs twice to show that a second generation also replaces the first instead of adding to it.
    for (int run = 0; run < 2; ++run) {
        m_Budget.GeneratePresetBudget(20000);
        EXPECT_EQ(Count("CostCategories"), 15);
        EXPECT_EQ(Count("Costs"), 54);
        EXPECT_EQ(Count("SubCosts"), 1);
    }
    const std::vector<CStoredCost> costs = StoredCosts();
    for (size_t i = 1; i < costs.size(); ++i)
        EXPECT_GT(costs[i].id, costs[i - 1].id);
    // The first run used 54 ids, so the second run's ids start above oldId + 54.
    EXPECT_GT(costs.front().id, oldId + 54); // ids are never reused
    EXPECT_EQ(costs[29].name, CString("Bride's bouquet"));
    // The stored costs use the lower-case spelling, while the sheet shows the category as "Flower
    // Girl" with 4 costs.
    EXPECT_EQ(costs[17].category, CString("Bridesmaid's / flower girl"));
    ASSERT_EQ(m_Budget.m_CategoryCount, 15);
    EXPECT_EQ(Category(2).m_Name, CString("Bride's Attire / Appearance"));
    EXPECT_EQ(Category(4).m_Name, CString("Bridesmaid's / Flower Girl"));
    EXPECT_EQ(Category(4).m_CostCount, 4);
    // Listed by name, not in the order written.
    EXPECT_EQ(Category(3).m_Costs[0].m_Name, CString("Shirt, tie and cufflinks"));
    EXPECT_EQ(Category(3).m_Costs[1].m_Name, CString("Shoes"));
    EXPECT_EQ(Category(3).m_Costs[2].m_Name, CString("Suit / Tuxedo"));
    // Summing cost counts over every category checks that all 54 stored costs reach the sheet.
    int costsOnSheet = 0;
    for (const CCostCategoryRow& category : m_Budget.m_Categories)
        costsOnSheet += category.m_CostCount;
    EXPECT_EQ(costsOnSheet, 54);
}

TEST_F(GeneratorTest, TheEmptyTwinWritesZeroBudgetsAndNoOverallBudget)
{
    // 777 is stored first so the check shows that the empty budget writes 0.
    Execute("UPDATE Settings SET Value1='777' WHERE Name='OverallBudget'");
    OpenBudget();
    m_Budget.GenerateEmptyBudget();
    const std::vector<CStoredCost> costs = StoredCosts();
    ASSERT_EQ(costs.size(), 54u);
    for (const CStoredCost& cost : costs)
        EXPECT_EQ(cost.budget, CString("0")) << cost.name.ToUtf8();
    EXPECT_EQ(costs[17].category, CString("Bridesmaid's / Flower Girl"));
    EXPECT_EQ(m_Budget.m_OverallBudget, 0);
    EXPECT_EQ(Setting("OverallBudget"), CString("0"));
    EXPECT_EQ(m_Budget.m_CategoryCount, 15);
}

TEST_F(GeneratorTest, OneFailingInsertLeavesTheBudgetAsItWasWithOneNotice)
{
    AddCategory("Mine", 0);
    AddCost("Mine", "Cake", "250");
    Execute("UPDATE Settings SET Value1='250' WHERE Name='OverallBudget'");
    // The trigger aborts only the insert of "Shoes", partway through the generation.
    Execute("CREATE TRIGGER NoShoes BEFORE INSERT ON Costs WHEN NEW.Name = 'Shoes' "
            "BEGIN SELECT RAISE(ABORT, 'no shoes'); END");
    OpenBudget();
    m_Budget.GeneratePresetBudget(20000);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], CString("Your change to the budget could not be saved."));
    // Everything written before the failure is undone: one category, one cost and the total of 250
    // remain, and the sheet shows the same.
    EXPECT_EQ(Count("CostCategories"), 1);
    EXPECT_EQ(Count("Costs"), 1);
    EXPECT_EQ(Setting("OverallBudget"), CString("250"));
    ASSERT_EQ(m_Budget.m_CategoryCount, 1);
    EXPECT_EQ(Category(0).m_Costs[0].m_Name, CString("Cake"));
    EXPECT_EQ(m_Budget.m_OverallBudget, 250);
}

} // namespace
