// Loading the sheet: amounts as atof reads them, totals that neither drift
// nor wrap, categories matched ignoring case, payer names and the trace.

#include "CBudgetFixture.h"

#include "budget/CBudgetTrace.h"
#include "budget/frmEditCost.h"
#include "data/CMoney.h"
#include "tests/support/FixtureWrites.h"

#include <fstream>
#include <sstream>

namespace {

using LoadTest = CBudgetFixture;

// Each case puts its two costs in a category of its own; the category sum is a running total
// truncated after each addition.
TEST_F(LoadTest, AmountsAreReadAsAtofAndSummedWithTruncation)
{
    // atof reads the leading number and ignores the rest: "12abc" gives 12, "abc" 0, "" 0 and " 7"
    // 7 after the space is skipped; -5.5 truncates toward zero to -5, and inf with nan ends as 0.
    struct Case {
        const char* budgets[2];
        std::int64_t sum;
    } cases[] = {
        {{"10.6", "10.6"}, 20}, // 10, then trunc(10 + 10.6)
        {{"-5.5", "0"}, -5},
        {{"12abc", "abc"}, 12},
        {{"", " 7"}, 7},
        {{"inf", "nan"}, 0},
    };
    int order = 0;
    for (const Case& c : cases) {
        CString name = CString::Formatted("Case %i", order);
        AddCategory(name, order++);
        AddCost(name, "A", c.budgets[0]);
        AddCost(name, "B", c.budgets[1]);
    }
    OpenBudget();
    // The ASSERT guards the Category(i) calls below, which index by the loop counter.
    ASSERT_EQ(m_Budget.m_CategoryCount, static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Category(static_cast<int>(i)).m_SumBudget, cases[i].sum) << i;
}

TEST_F(LoadTest, LargeAmountsStayExactAndTotalsPassThirtyTwoBits)
{
    AddCategory("Big", 0);
    AddCost("Big", "Exact", "123456789");
    for (int i = 0; i < 200; ++i)
        AddCost("Big", CString::Formatted("Item %03i", i), "12345678");
    OpenBudget();
    const CCostCategoryRow& big = Category(0);
    ASSERT_EQ(big.m_CostCount, 201);
    // A nine-digit amount read through a double comes back unchanged.
    EXPECT_EQ(CMoney::Truncate(big.m_Costs[0].m_Budget), 123456789);
    // 123456789 + 200*12345678 = 2592592389, beyond the 2147483647 a signed 32-bit int holds, so
    // the sum needs 64 bits.
    EXPECT_EQ(big.m_SumBudget, 123456789LL + 200LL * 12345678LL);

    // Removing Exact leaves 200*12345678 = 2469135600, also past 32 signed bits, which both the
    // overall budget and its stored setting must keep in full.
    Execute("DELETE FROM Costs WHERE Name='Exact'");
    m_Budget.ReloadBudget();
    ASSERT_TRUE(m_Budget.RecalculateOverallBudget());
    EXPECT_EQ(m_Budget.m_OverallBudget, 2469135600LL);
    EXPECT_EQ(Setting("OverallBudget"), CString("2469135600"));
}

TEST_F(LoadTest, CostsMatchTheirCategoryIgnoringCaseAndAreListedByName)
{
    AddCategory("Bridesmaid's / Flower Girl", 0);
    AddCategory("Empty", 1);
    AddCost("bridesmaid's / flower girl", "shoes", "1");
    AddCost("Bridesmaid's / Flower Girl", "Dresses", "2");
    AddCost("BRIDESMAID'S / FLOWER GIRL", "accessories", "3");
    // This cost's category name matches no category, so it appears in no row and in no sum.
    AddCost("Nowhere", "Lost", "4");
    OpenBudget();
    ASSERT_EQ(m_Budget.m_CategoryCount, 2);
    const CCostCategoryRow& girls = Category(0);
    ASSERT_EQ(girls.m_CostCount, 3);
    // Costs are listed by name ignoring case: accessories, Dresses, shoes.
    EXPECT_EQ(girls.m_Costs[0].m_Name, CString("accessories"));
    EXPECT_EQ(girls.m_Costs[1].m_Name, CString("Dresses"));
    EXPECT_EQ(girls.m_Costs[2].m_Name, CString("shoes"));
    EXPECT_EQ(girls.m_SumBudget, 6);
    // A category with no costs still loads, with a count and a sum of zero.
    EXPECT_EQ(Category(1).m_CostCount, 0);
    EXPECT_EQ(Category(1).m_SumBudget, 0);
}

// Only ASCII letters match without case, as the plan compares names; costs
// of one name keep the order they were added in.
TEST_F(LoadTest, CategoryNamesMatchAsThePlanComparesThem)
{
    AddCategory("\u00c9glise", 0);
    AddCategory("Caf\u00e9", 1);
    // é and É differ outside ASCII, so this cost joins no category.
    AddCost("\u00e9glise", "Other case of a letter past ASCII", "1");
    // "ÉGLISE" differs from "Église" only in ASCII letters, so it matches; AddCost returns the new
    // row's ID.
    const int first = AddCost("\u00c9GLISE", "Same", "2");
    const int second = AddCost("\u00c9glise", "Same", "3");
    AddCost("CAF\u00e9", "Coffee", "4");
    OpenBudget();
    ASSERT_EQ(m_Budget.m_CategoryCount, 2);
    ASSERT_EQ(Category(0).m_CostCount, 2);
    // Two costs with the same name keep the order in which they were added, checked through their
    // IDs.
    EXPECT_EQ(Category(0).m_Costs[0].m_ID, first);
    EXPECT_EQ(Category(0).m_Costs[1].m_ID, second);
    ASSERT_EQ(Category(1).m_CostCount, 1);
    // "CAFé" and "Café" differ only in ASCII letters, so the cost lands in the second category.
    EXPECT_EQ(Category(1).m_Costs[0].m_Name, CString("Coffee"));
}

TEST_F(LoadTest, PayersAreNamedFromTheGuestList)
{
    // FixtureInsert returns the new row's ID; 'O''Neill' is how SQL writes a single quote inside a
    // string.
    const int guest = static_cast<int>(
        FixtureInsert(g_MainConnection, "INSERT INTO Guests (FirstName, LastName) VALUES ('Ann', 'O''Neill')"));
    const int gone = static_cast<int>(
        FixtureInsert(g_MainConnection, "INSERT INTO Guests (FirstName, LastName) VALUES ('Gone', 'Guest')"));
    // The guest is deleted at once, so its ID names no guest when the screen opens.
    Execute(CString::Formatted("DELETE FROM Guests WHERE ID=%i", gone));
    AddCategory("Payers", 0);
    // Payer 0 is the main payer and 9999 with a name is a typed payer; the two other costs point
    // at guests.
    AddCost("Payers", "1 main", "0", "0", "0", 0);
    AddCost("Payers", "2 guest", "0", "0", "0", guest);
    AddCost("Payers", "3 typed", "0", "0", "0", 9999, "Uncle Bob");
    AddCost("Payers", "4 deleted", "0", "0", "0", gone, "stale");
    OpenBudget();
    const CCostCategoryRow& payers = Category(0);
    ASSERT_EQ(payers.m_CostCount, 4);
    EXPECT_EQ(payers.m_Costs[0].m_PayerName, CString("Main Payer"));
    EXPECT_EQ(payers.m_Costs[1].m_PayerName, CString("Ann O'Neill"));
    // GetPayerText returns the same name the loader stored.
    EXPECT_EQ(payers.m_Costs[2].m_PayerName, CString("Uncle Bob"));
    EXPECT_EQ(m_Budget.GetPayerText(payers.m_Costs[2]), CString("Uncle Bob"));
    // A payer who is no longer a guest leaves the cost with the main payer.
    EXPECT_EQ(payers.m_Costs[3].m_PayerName, CString("Main Payer"));
    // The payer ID is reset to 0 along with the name, not only the text shown.
    EXPECT_EQ(payers.m_Costs[3].m_PayerID, 0);
}

// A guest list that cannot be read says nothing about who is gone.
TEST_F(LoadTest, WhileTheGuestsCannotBeReadAGuestPayerKeepsItsPayer)
{
    const int guest = static_cast<int>(
        FixtureInsert(g_MainConnection, "INSERT INTO Guests (FirstName, LastName) VALUES ('Ann', 'Lee')"));
    AddCategory("Payers", 0);
    AddCost("Payers", "Cake", "0", "0", "0", guest);
    // Renaming the table makes the guest query fail while the screen opens.
    Execute("ALTER TABLE Guests RENAME TO GuestsAside");
    OpenBudget();
    // Renamed back straight after opening, so the table is there again for the rest of the test.
    Execute("ALTER TABLE GuestsAside RENAME TO Guests");
    const CCostRow& cake = Category(0).m_Costs[0];
    EXPECT_EQ(cake.m_PayerID, guest);
    // A payer that could not be checked keeps its ID and is not renamed to the main payer.
    EXPECT_NE(cake.m_PayerName, CString("Main Payer"));
}

TEST_F(LoadTest, ACostWhosePayerIsGoneEditsAsTheMainPayers)
{
    const int gone = static_cast<int>(
        FixtureInsert(g_MainConnection, "INSERT INTO Guests (FirstName, LastName) VALUES ('Gone', 'Guest')"));
    Execute(CString::Formatted("DELETE FROM Guests WHERE ID=%i", gone));
    AddCategory("Payers", 0);
    const int id = AddCost("Payers", "Flowers", "10", "0", "0", gone);
    OpenBudget();
    const CCostRow& cost = Category(0).m_Costs.at(0);
    // Opened as the screen opens it, and accepted as it stands.
    frmEditCost popup;
    popup.m_CostID = cost.m_ID;
    popup.m_Name = cost.m_Name;
    popup.m_PayerName = cost.m_PayerName;
    popup.m_PayerID = cost.m_PayerID;
    popup.m_Budget = 10;
    CWndDriver::RunModal(popup, [&](CDialog&) {
        popup.OnAccept();
        // A notice means the accept was refused and the dialog stays open; ending it with -2 lets
        // RunModal return.
        if (!m_Notices.empty())
            popup.EndDialog(-2);
    });
    EXPECT_EQ(popup.m_PayerID, 0);
    EXPECT_TRUE(m_Notices.empty()) << (m_Notices.empty() ? "" : m_Notices.back().ToUtf8());
    CDbRecordsetPtr row;
    OpenRecordset(row, CString::Formatted("SELECT PayerID FROM Costs WHERE ID=%i", id));
    SetCurrentRecordset(row);
    // The row still pointed at the deleted guest before this, so 0 here shows the accept wrote the
    // main payer.
    EXPECT_EQ(ReadFieldInt("PayerID"), 0);
}

TEST_F(LoadTest, OpeningWritesTheTraceAfresh)
{
    AddCategory("One", 0);
    AddCategory("Two", 1);
    AddCost("One", "a", "1");
    AddCost("Two", "b", "1");
    AddCost("Two", "c", "1");
    {
        // A stale line is written first, so the check below shows that opening replaces the file
        // rather than appending to it.
        std::ofstream old(CBudgetTrace::Path().ToUtf8());
        old << "left from an earlier opening\r\n";
    }
    OpenBudget();
    // Read in binary so the \r\n endings are compared exactly as written.
    std::ifstream file(CBudgetTrace::Path().ToUtf8(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string expected;
    // Sixteen numbered points, plus one block per category: "Adding Costs", an "Adding
    // Cost"/"Finished Cost" pair for each cost, then "Finished Costs"; here the first category has
    // one cost and the second has two.
    for (int i = 1; i <= 13; ++i)
        expected += "Point " + std::to_string(i) + "\r\n";
    expected += "Adding Costs\r\nAdding Cost\r\nFinished Cost\r\nFinished Costs\r\nPoint 14\r\n";
    expected += "Adding Costs\r\nAdding Cost\r\nFinished Cost\r\nAdding Cost\r\nFinished Cost\r\nFinished Costs\r\n";
    expected += "Point 15\r\nPoint 16\r\n";
    EXPECT_EQ(text.str(), expected);
}

TEST_F(LoadTest, AReloadReplacesTheSheetAndKeepsTheHighestOrder)
{
    AddCategory("High", 7);
    AddCost("High", "x", "5");
    OpenBudget();
    // The highest OrderOf loaded, which is 7 here.
    EXPECT_EQ(m_Budget.m_HighestOrderOf, 7);
    Execute("DELETE FROM CostCategories");
    AddCategory("Low", 2);
    m_Budget.ReloadBudget();
    ASSERT_EQ(m_Budget.m_CategoryCount, 1);
    // The reload replaces the rows instead of adding to them, so the vector size and the count
    // agree at 1.
    EXPECT_EQ(m_Budget.m_Categories.size(), 1u);
    EXPECT_EQ(Category(0).m_Name, CString("Low"));
    // Reloading with a lower highest order, 2, leaves the kept value at 7.
    EXPECT_EQ(m_Budget.m_HighestOrderOf, 7);
}

// From one upward, exact halves round down (1.5 to 1, 2.5 to 2) and anything above a half rounds
// up (1.5000000001 to 2, 999.9 to 1000); values below one, negatives included, are truncated
// toward zero, so 0.999999 gives 0 and -2.7 gives -2.
TEST(RoundHalfDown, HalvesGoDownAndValuesBelowOneAreTruncated)
{
    struct Case {
        double x;
        int expected;
    } cases[] = {
        {0.5, 0},   {0.7, 0},     {0.999999, 0}, {1.5, 1},        {1.5000000001, 2}, {1.51, 2},
        {2.5, 2},   {3.0, 3},     {399.5, 399},  {999.9, 1000},   {266.66666, 267},  {-2.7, -2},
        {-0.4, 0},  {0.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmBudget::RoundHalfDown(c.x), c.expected) << c.x;
}

} // namespace
