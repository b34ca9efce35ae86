/*
 * Builds the default budget as fixed SQL text from two tables, CATEGORIES and ITEMS, and writes it
 * in one transaction. ItemBudgets turns each item's share of a total into a whole budget through
 * RoundHalfDown. Statements and SumOfBudgets both call ItemBudgets, so the costs written and the
 * overall budget stored agree. Write runs every statement and then stores that sum, which replaces
 * the total the first statement set.
 */
#include "plan/budget/CDefaultBudget.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/budget/CBudgetSettings.h"

#include "data/CMoney.h"
#include "data/CSettingsTable.h"

#include <climits>
#include <cmath>

namespace {

// Its index in CATEGORIES is both its OrderOf and the m_Category of its items.
struct CDefaultCategory {
    const char* m_Name;       // as it stands in the statement, quotes doubled
    const char* m_PresetKey;  // the CategoryID the preset generator gives its items
};

struct CDefaultItem {
    int m_Category;
    const char* m_Name;
    double m_Share; // of the total; 0 for "His", which repeats "Hers"
};

// A share of exactly 0.0 marks an item that takes the previous item's budget.
constexpr double REPEATS_LAST = 0.0;

// The index order is the OrderOf written for each category. m_Name is pasted between single quotes
// in the statements, which is why its quotes are doubled.
const CDefaultCategory CATEGORIES[CDefaultBudget::CATEGORY_COUNT] = {
    {"Stationery", "Stationery"},
    {"Rings", "Rings"},
    {"Bride''s Attire / Appearance", "Bride''s Attire / Appearance"},
    {"Groom''s Attire", "Groom''s Attire"},
    // The preset generator files these items under a name that differs
    // only in case; lookups ignore case, so both find the category.
    {"Bridesmaid''s / Flower Girl", "Bridesmaid''s / flower girl"},
    {"Best Man / Ushers / Page boy", "Best Man / Ushers / Page boy"},
    {"Photo / Videography", "Photo / Videography"},
    {"Flowers", "Flowers"},
    {"Reception", "Reception"},
    {"Music", "Music"},
    {"Transportation", "Transportation"},
    {"Gifts", "Gifts"},
    {"Fees", "Fees"},
    {"Honeymoon", "Honeymoon"},
    {"Other Costs", "Other Costs"},
};

// The items are grouped by category in ascending order. Statements scans the whole table for each
// category, so items keep this order within their category. Every m_Category here lies in 0..14,
// giving 54 item statements.
const CDefaultItem ITEMS[CDefaultBudget::ITEM_COUNT] = {
    {0, "Announcements", 0.002},
    {0, "Invitations", 0.013333333},
    {0, "Place cards", 0.001666666},
    {0, "Thank you cards", 0.001666666},
    {1, "Hers", 0.02},
    {1, "His", REPEATS_LAST},
    {2, "Accessories", 0.0066666666},
    {2, "Beautician", 0.0033333333},
    {2, "Hairdresser", 0.005},
    {2, "Headpiece / Veil", 0.008},
    {2, "Lingerie", 0.0066666666},
    {2, "Shoes", 0.008},
    {2, "Wedding dress", 0.08},
    {2, "Going away outfit", 0.013333333},
    {3, "Shirt, tie and cufflinks", 0.00333333},
    {3, "Suit / Tuxedo", 0.02666666},
    {3, "Shoes", 0.00333333},
    {4, "Accessories", 0.001666666},
    {4, "Dresses", 0.03333333},
    {4, "Headpiece", 0.00333333},
    {4, "Shoes", 0.00333333},
    {5, "Suit", 0.01333333},
    {5, "Other", 0.000666666},
    {6, "Photographer costs", 0.0666666},
    {6, "Wedding album", 0.00333333},
    {6, "Parents albums", 0.00333333},
    {6, "Extra prints", 0.002},
    {6, "Videography of wedding", 0.0666666},
    {7, "Service arrangements", 0.001666666},
    {7, "Bride''s bouquet", 0.005},
    {7, "Bridesmaid''s bouquet", 0.00333333},
    {7, "Buttonholes", 0.00333333},
    {7, "Mother''s corsage", 0.000666666},
    {7, "Reception arrangements", 0.00333333},
    {8, "Rental of facility", 0.0666666},
    {8, "Balloons and decorations", 0.00333333},
    {8, "Catering costs", 0.26666666},
    {9, "Ceremony", 0.00333333},
    {9, "Reception DJ / Band", 0.02},
    {9, "Other entertainment costs", 0.00333333},
    {10, "Limousine / Carriage", 0.01466666},
    {11, "Bridesmaids", 0.004},
    {11, "Best man", 0.002},
    {11, "Parents / Other", 0.004},
    {12, "Church / Venue", 0.01333333},
    {12, "Officiant / Assistants", 0.00666666},
    {13, "Accommodation", 0.0853333},
    {13, "Spending money", 0.0333333},
    {13, "Trips", 0.0133333},
    {14, "Guest book and pen", 0.000666666},
    {14, "Guest favours", 0.001333333},
    {14, "Insurance", 0.00333333},
    {14, "Wedding cake and topper", 0.01333333},
    {14, "Other", 0.00333333},
};

// Each item's budget in the items' order. Estimated, an item's share of
// the total ("His" repeats "Hers"); otherwise 0.
std::vector<int> ItemBudgets(int total, bool estimate)
{
    std::vector<int> budgets;
    budgets.reserve(CDefaultBudget::ITEM_COUNT);
    // This carries the last computed budget so a REPEATS_LAST item copies it. With a total of
    // 10000, Hers gets 10000 * 0.02 = 200 and His repeats 200; without an estimate every budget is
    // 0.
    int last = 0;
    for (const CDefaultItem& item : ITEMS) {
        if (estimate && item.m_Share != REPEATS_LAST)
            last = CDefaultBudget::RoundHalfDown(static_cast<double>(total) * item.m_Share);
        budgets.push_back(estimate ? last : 0);
    }
    return budgets;
}

} // namespace

// The generators' fixed statement texts, sent as text as they stand: every
// name in them is the program's own, written with its quotes doubled, and
// the only other values are the list's places and whole numbers.
std::vector<CString> CDefaultBudget::Statements(int total, bool estimate)
{
    std::vector<CString> statements;
    statements.reserve(STATEMENT_COUNT);
    // The total (or 0) goes straight into Value1, and Write later overwrites this row with the
    // rounded sum.
    statements.push_back(CString::Formatted("UPDATE Settings SET Value1=%i WHERE Name='OverallBudget'",
                                            estimate ? total : 0));
    // Categories and costs are emptied before the inserts, so the statements replace the budget
    // rather than add to it.
    statements.push_back("DELETE FROM CostCategories");
    statements.push_back("DELETE FROM Costs");
    const std::vector<int> budgets = ItemBudgets(total, estimate);
    for (int c = 0; c < CATEGORY_COUNT; ++c) {
        const CDefaultCategory& category = CATEGORIES[c];
        statements.push_back(
            CString::Formatted("INSERT INTO CostCategories (Name, OrderOf) VALUES ('%s', %i)", category.m_Name, c));
        // With an estimate, costs are filed under the preset key, which for category 4 differs
        // from the category's name only in case; otherwise they are filed under the exact name.
        const char* key = estimate ? category.m_PresetKey : category.m_Name;
        for (int i = 0; i < ITEM_COUNT; ++i) {
            if (ITEMS[i].m_Category != c)
                continue;
            // Each budget is written as quoted text. PerHead, AmountPaid and PayerID are '0', and
            // MyNotes and PayerName are empty.
            statements.push_back(CString::Formatted(
                "INSERT INTO Costs (Name, PerHead, Budget, AmountPaid, CategoryID, PayerID, MyNotes, PayerName) "
                "VALUES ('%s', '0', '%i', '0', '%s', '0', '', '')",
                ITEMS[i].m_Name, budgets[static_cast<size_t>(i)], key));
        }
    }
    return statements;
}

std::int64_t CDefaultBudget::SumOfBudgets(int total, bool estimate)
{
    std::int64_t sum = 0;
    for (int budget : ItemBudgets(total, estimate))
        sum = CMoney::Add(sum, budget);
    return sum;
}

bool CDefaultBudget::Write(int total, bool estimate)
{
    const CWritingRoutine routine;
    const std::vector<CString> statements = Statements(total, estimate);
    const std::int64_t sum = SumOfBudgets(total, estimate);
    return RunPlanChange([&](CDbConnection& plan) {
        for (const CString& statement : statements)
            plan.Execute(statement.ToUtf8());
        // As the last step, this replaces the Value1 the first statement set with the sum, which
        // rounding can make differ from the total. If the plan had no row, StoreIn adds one with
        // Type 'COSTS'.
        CBudgetSettings::StoreOverallIn(plan, sum);
    });
}

bool CDefaultBudget::Clear()
{
    const CWritingRoutine routine;
    return RunPlanChange([](CDbConnection& plan) {
        // Costs are deleted before categories. OverallBudget is set only where its row exists,
        // since SetValues adds none.
        plan.Execute("DELETE FROM Costs");
        plan.Execute("DELETE FROM CostCategories");
        CSettingsTable::SetValues(plan, "OverallBudget", {"0"});
    });
}

int CDefaultBudget::RoundHalfDown(double x)
{
    // NaN and infinities give 0.
    if (!std::isfinite(x))
        return 0;
    const double whole = std::trunc(x);
    // The clamp is checked on the truncated value, so a huge product cannot overflow the cast
    // below.
    if (whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    const int n = static_cast<int>(whole);
    // Below 1, the fraction is dropped toward zero: 0.9 gives 0 and -2.7 gives -2.
    if (x < 1.0)
        return n;
    // Only a fraction above one half rounds up: 2.5 gives 2, and 2.51 gives 3.
    return x - whole > 0.5 ? n + 1 : n;
}
