// The budget's saves under the crash tests. The generator and the clearing
// replace the whole budget (each is given one of the change's own to
// replace), so a cost or category change is either there or undone by one
// of them that committed after it.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/budget/CBudgetCategories.h"
#include "plan/budget/CBudgetCosts.h"
#include "plan/budget/CBudgetSettings.h"
#include "plan/budget/CDefaultBudget.h"

#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"

#include "platform/db/CDbRecordset.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The generator's total for change n, and the overall budget every change
// that stores one stores: a step of 1000 moves every large item's budget,
// so the catering item's tells which run wrote it, and the overall budget
// (the items' sum, within 100 of the total) which change.
int TotalOf(int n)
{
    // For example, TotalOf(3) = 103000. One step of 1000 moves the catering item by about 266
    // (1000 × the share), far more than rounding can blur.
    return 100000 + 1000 * n;
}

constexpr const char* kBudgetWiped = "budget";

// The part of a generated total that the check expects in the catering item. LatestGenerator
// divides by it to find the run.
constexpr double CATERING_SHARE = 0.26666666;

// The change whose generator run wrote the budget; -1 for none.
int LatestGenerator(CDbConnection& plan)
{
    // Reads the catering item as text and converts it with atoi, so text that is not a number
    // reads as 0.
    CDbRecordset row;
    row.Open(plan, "SELECT Budget FROM Costs WHERE Name='Catering costs' AND CategoryID='Reception'");
    // No catering row means no generator run left a budget, or a clearing removed it.
    if (row.IsEOF())
        return -1;
    const int budget = std::atoi(row.GetField("Budget").AsText().c_str());
    // Inverts the catering share to get an estimate of n. For example, a budget from TotalOf(3)
    // divided by the share gives about 103000, and (103000 − 100000) / 1000 = 3.
    const int guess = static_cast<int>(std::lround((budget / CATERING_SHARE - TotalOf(0)) / 1000.0));
    // The estimate can land one off after rounding. So n and its two neighbours are each rebuilt
    // with the generator's own rounding and compared exactly; negative n is skipped.
    for (int n = guess - 1; n <= guess + 1; ++n)
        if (n >= 0 && CDefaultBudget::RoundHalfDown(TotalOf(n) * CATERING_SHARE) == budget)
            return n;
    // A catering row that matches no run gives −2. Like −1, this is below every change number, so
    // it never excuses a missing change.
    return -2;
}

// The check of a cost or category change n: what it finds missing, unless
// a later generator run or clearing took the change away with the rest of
// the budget.
std::string UnlessRegenerated(CDbConnection& plan, int n, const std::string& missing)
{
    // Only a missing change is looked into. A generator run from a later change replaced it
    // legitimately; otherwise UnlessWiped decides about a wipe.
    return missing.empty() || LatestGenerator(plan) > n ? "" : UnlessWiped(plan, kBudgetWiped, n, missing);
}

std::int64_t StoredOverall(CDbConnection& plan)
{
    CDbRecordset row;
    row.Open(plan, "SELECT Value1 FROM Settings WHERE Name='OverallBudget'");
    // −1 when no OverallBudget row exists. That fails every comparison below against a total of at
    // least 99900.
    return row.IsEOF() ? -1 : CMoney::ParseWhole(CString(row.GetField("Value1").AsText()));
}

// The overall budget stored by change n or a later one.
std::string OverallOf(CDbConnection& plan, int n)
{
    const std::int64_t stored = StoredOverall(plan);
    // A later change stores a larger total, so anything at or above this change's total less 100
    // passes. For n = 3 that is 102900 or more; change 2's 102000 fails.
    if (stored >= TotalOf(n) - 100)
        return "";
    // A lower value is excused only through UnlessWiped, with the stored value named in the
    // message.
    return UnlessWiped(plan, kBudgetWiped, n, "the overall budget is " + std::to_string(stored) + "; ");
}

// The overall budget the clearing of change n set to 0, or one a later
// change stored.
std::string OverallClearedOrLater(CDbConnection& plan, int n)
{
    const std::int64_t stored = StoredOverall(plan);
    // 0 is what this clearing leaves. Otherwise the value must come from a later change, so for n
    // = 3 it must be at least TotalOf(4) − 100 = 103900. No wipe excuses anything else.
    if (stored == 0 || stored >= TotalOf(n + 1) - 100)
        return "";
    return "the overall budget is " + std::to_string(stored) + "; ";
}

std::string Category(int n)
{
    return KillName(n, "Cat");
}

// The payer the cost routines get when no guest pays.
const CCostPayer MAIN_PAYER = {0, false, "Main Payer"};

// A category with costs for the change to work on, at the given place;
// not acknowledged. The costs' ids, none when a write failed.
std::vector<int> PrepareCosts(int n, int costs, int orderOf = 0)
{
    // An empty result tells the writer to stop. A partial list is never returned: a failed cost
    // discards the ids made before it.
    std::vector<int> ids;
    // The category is added before its costs so each cost can name it as its CategoryID.
    if (!CBudgetCategories::Add(Category(n), orderOf))
        return ids;
    for (int c = 0; c < costs; ++c) {
        int id = CBudgetCosts::Add(KillName(n, "Cost" + std::to_string(c)), "10", "5", "1", Category(n), MAIN_PAYER);
        if (id < 0)
            return {};
        ids.push_back(id);
    }
    return ids;
}

// The condition is pasted after WHERE and its values are bound as parameters, so names go in
// params, never into the text.
std::string Costs(CDbConnection& plan, const std::string& where, const CDbParams& params, long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM Costs WHERE " + where, params, expected);
}

// A place after every category the other changes number.
constexpr int kAfterAll = 1000000;

// The change's category and its first cost are gone.
std::string CategoryGone(CDbConnection& plan, int n)
{
    // The first cost is matched by name as well as by category, so it counts even if it ended up
    // under another category.
    return Costs(plan, "CategoryID=? OR Name=?", {Category(n), KillName(n, "Cost0")}, 0) +
           ExpectCount(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name=?", {Category(n)}, 0);
}

// The category of this name stands within the count of the categories,
// where numbering them afresh puts it.
std::string WithinCount(CDbConnection& plan, const std::string& name)
{
    // Renumbering gives places below the number of categories. A place near kAfterAll stays above
    // that until a renumbering runs; with 12 categories, for example, only places 0 to 11 pass.
    return ExpectCount(plan,
                       "SELECT count(*) AS n FROM CostCategories WHERE Name=? AND OrderOf < (SELECT count(*) FROM "
                       "CostCategories)",
                       {name}, 1);
}

// A guest of change n's own who pays costs; its id, or -1.
int Payer(int n)
{
    // Written on g_MainConnection directly, outside CallRoutine, so the payer is part of the setup
    // rather than the routine under test.
    return static_cast<int>(InsertAndGetId(
        g_MainConnection, "INSERT INTO Guests (FirstName, LastName) VALUES (?, 'Payer')", {KillName(n, "Payer")}));
}

// A guest is named by id with the flag set and no name. MAIN_PAYER instead has id 0, the flag
// clear and a name.
CCostPayer GuestPayer(int id)
{
    return {id, true, ""};
}

// The payer is found through the guest's first name. The cost therefore counts only if its PayerID
// is the id of this change's own payer.
std::string PaidBy(CDbConnection& plan, const std::string& cost, int n)
{
    return Costs(plan, "Name=? AND PayerID=(SELECT ID FROM Guests WHERE FirstName=?)", {cost, KillName(n, "Payer")}, 1);
}

// Change scenarios first. Then come checks of the whole plan that take no change number and run on
// any plan.
CSaveScenarios::Add added(
    {
        {"generate the default budget over one there",
         {"CDefaultBudget::Write"},
         [](int n) {
             // The change's own category is made first. CategoryGone in the check then proves the
             // generator removed the old budget.
             return !PrepareCosts(n, 1).empty() && CallRoutine([&] { return CDefaultBudget::Write(TotalOf(n), true); });
         },
         [](CDbConnection& plan, int n) -> std::string {
             // This change's run or a later one left the budget; an earlier one means this run did
             // not take.
             const int latest = LatestGenerator(plan);
             const std::string generated =
                 latest >= n ? "" : "the budget is that of change " + std::to_string(latest) + "; ";
             // Gone categories and the overall budget are required unconditionally. The generated
             // count is excused by UnlessWiped, since a later clearing empties it.
             return CategoryGone(plan, n) + OverallOf(plan, n) +
                    UnlessWiped(plan, kBudgetWiped, n,
                                generated + ExpectCount(plan,
                                                        "SELECT count(*) AS n FROM CostCategories WHERE Name NOT "
                                                        "LIKE 'Kill %'",
                                                        {}, CDefaultBudget::CATEGORY_COUNT));
         }},
        {"clear the budget",
         {"CDefaultBudget::Clear"},
         [](int n) {
             // MarkWiped runs before anything else, and its failure stops the change before the
             // category is written.
             return MarkWiped(kBudgetWiped, n) && !PrepareCosts(n, 1).empty() &&
                    CallRoutine([] { return CDefaultBudget::Clear(); });
         },
         [](CDbConnection& plan, int n) -> std::string {
             // Absence and the cleared or later overall budget hold whatever came after.
             const std::string gone = CategoryGone(plan, n) + OverallClearedOrLater(plan, n);
             // Anything else in the budget now came after the clearing.
             if (LatestGenerator(plan) > n || WipedBy(plan, kBudgetWiped) > n)
                 return gone;
             // Costs and categories outside the "Kill" names are counted in one query. Together
             // they must be 0 unless a later run or wipe refilled them.
             return gone + ExpectCount(plan,
                                       "SELECT (SELECT count(*) FROM Costs WHERE CategoryID NOT LIKE 'Kill %' AND Name "
                                       "NOT LIKE 'Kill %') + (SELECT count(*) FROM CostCategories WHERE Name NOT LIKE "
                                       "'Kill %') AS n",
                                       {}, 0);
         }},
        {"add a cost",
         {"CBudgetCosts::Add"},
         [](int n) {
             // The category is added outside CallRoutine; only the cost is the routine under test.
             return CBudgetCategories::Add(Category(n), 0) &&
                    CallRoutine([&] {
                        return CBudgetCosts::Add(KillName(n, "Added"), "10", "5", "1", Category(n), MAIN_PAYER) > 0;
                    });
         },
         [](CDbConnection& plan, int n) {
             // The cost must sit under its own category, not just exist.
             return UnlessRegenerated(plan, n,
                                      Costs(plan, "Name=? AND CategoryID=?", {KillName(n, "Added"), Category(n)}, 1));
         }},
        {"add a cost a guest pays",
         {"CBudgetCosts::Add"},
         [](int n) {
             // A failed payer insert returns −1, which payer > 0 stops before any category is
             // added.
             const int payer = Payer(n);
             return payer > 0 && CBudgetCategories::Add(Category(n), 0) && CallRoutine([&] {
                        return CBudgetCosts::Add(KillName(n, "Guest Paid"), "10", "5", "1", Category(n),
                                                 GuestPayer(payer)) > 0;
                    });
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n, PaidBy(plan, KillName(n, "Guest Paid"), n));
         }},
        {"hand a cost to a guest to pay",
         {"CBudgetCosts::Edit"},
         [](int n) {
             const int payer = Payer(n);
             std::vector<int> ids = PrepareCosts(n, 1);
             return payer > 0 && !ids.empty() && CallRoutine([&] {
                        return CBudgetCosts::Edit(ids[0], KillName(n, "Handed"), "20", "7", "3", GuestPayer(payer));
                    });
         },
         [](CDbConnection& plan, int n) { return UnlessRegenerated(plan, n, PaidBy(plan, KillName(n, "Handed"), n)); }},
        {"edit a cost",
         {"CBudgetCosts::Edit"},
         [](int n) {
             std::vector<int> ids = PrepareCosts(n, 1);
             return !ids.empty() && CallRoutine([&] {
                 // Every field is changed. The check reads the new budget "20" and the payer name
                 // "Kill payer" to show the whole edit was stored.
                 return CBudgetCosts::Edit(ids[0], KillName(n, "Edited"), "20", "7", "3", {9999, false, "Kill payer"});
             });
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(
                 plan, n, Costs(plan, "Name=? AND Budget='20' AND PayerName='Kill payer'", {KillName(n, "Edited")}, 1));
         }},
        {"change a cost's value",
         {"CBudgetCosts::SetValue"},
         [](int n) {
             std::vector<int> ids = PrepareCosts(n, 1);
             // The column is named by string; the check reads ActualCost back as 42 on the first
             // cost.
             return !ids.empty() && CallRoutine([&] { return CBudgetCosts::SetValue(ids[0], "ActualCost", 42); });
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n, Costs(plan, "Name=? AND ActualCost=42", {KillName(n, "Cost0")}, 1));
         }},
        {"write a cost's note",
         {"CBudgetCosts::SetNote"},
         [](int n) {
             std::vector<int> ids = PrepareCosts(n, 1);
             return !ids.empty() && CallRoutine([&] { return CBudgetCosts::SetNote(ids[0], "Kill note"); });
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n, Costs(plan, "Name=? AND MyNotes='Kill note'", {KillName(n, "Cost0")}, 1));
         }},
        {"delete a cost",
         {"CBudgetCosts::Remove"},
         [](int n) {
             std::vector<int> ids = PrepareCosts(n, 2);
             // Two costs are made but only the first is removed. The check also demands the
             // overall budget from this total, so the removal must have stored it.
             return !ids.empty() && CallRoutine([&] { return CBudgetCosts::Remove(ids[0], TotalOf(n)); });
         },
         [](CDbConnection& plan, int n) {
             // Absence needs no generator excuse: generated costs never take "Kill" names. The
             // overall budget is checked as well.
             return Costs(plan, "CategoryID=? AND Name=?", {Category(n), KillName(n, "Cost0")}, 0) + OverallOf(plan, n);
         }},
        {"rename a category with its costs",
         {"CBudgetCategories::Rename"},
         [](int n) {
             return !PrepareCosts(n, 2).empty() &&
                    CallRoutine([&] { return CBudgetCategories::Rename(Category(n), KillName(n, "Renamed")); });
         },
         [](CDbConnection& plan, int n) {
             // The new name must hold both costs and the category, unless the budget was
             // regenerated. The old name must be gone from both tables in every case.
             return UnlessRegenerated(plan, n,
                                      Costs(plan, "CategoryID=?", {KillName(n, "Renamed")}, 2) +
                                          ExpectCount(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name=?",
                                                      {KillName(n, "Renamed")}, 1)) +
                    ExpectCount(plan, "SELECT (SELECT count(*) FROM CostCategories WHERE Name=?1) + (SELECT "
                                      "count(*) FROM Costs WHERE CategoryID=?1) AS n",
                                {Category(n)}, 0);
         }},
        {"delete a category with its costs, the rest numbered afresh",
         {"CBudgetCategories::Remove"},
         [](int n) {
             // The category goes from before the last, which numbering
             // afresh brings within the count.
             return !PrepareCosts(n, 2, kAfterAll + 2 * n).empty() &&
                    CBudgetCategories::Add(KillName(n, "Kept"), kAfterAll + 2 * n + 1) &&
                    CallRoutine([&] { return CBudgetCategories::Remove(Category(n), TotalOf(n)); });
         },
         [](CDbConnection& plan, int n) {
             // The Kept category was placed just after the removed one. After the removal
             // renumbers the rest, it must stand within the count.
             return Costs(plan, "CategoryID=?", {Category(n)}, 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name=?", {Category(n)}, 0) +
                    OverallOf(plan, n) + UnlessRegenerated(plan, n, WithinCount(plan, KillName(n, "Kept")));
         }},
        {"add a category",
         {"CBudgetCategories::Add"},
         [](int n) { return CallRoutine([&] { return CBudgetCategories::Add(KillName(n, "New"), 0); }); },
         [](CDbConnection& plan, int n) {
             // Added at place 0, beside the generated categories and the other changes' ones.
             return UnlessRegenerated(plan, n,
                                      ExpectCount(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name=?",
                                                  {KillName(n, "New")}, 1));
         }},
        {"move a category",
         {"CBudgetCategories::Move"},
         [](int n) {
             // The two last in the sheet; "Second" moves above "First".
             const CString first = KillName(n, "First");
             const CString second = KillName(n, "Second");
             // Places kAfterAll + 2n and + 2n + 1 keep each change's pair apart and after every
             // other category.
             return CBudgetCategories::Add(first, kAfterAll + 2 * n) &&
                    CBudgetCategories::Add(second, kAfterAll + 2 * n + 1) &&
                    CallRoutine([&] { return CBudgetCategories::Move(second, -1); });
         },
         // Later renumbering keeps the order the move left.
         [](CDbConnection& plan, int n) {
             // Counts pairs where Second stands above First. One row means the move took effect.
             return UnlessRegenerated(plan, n,
                                      ExpectCount(plan,
                                                  "SELECT count(*) AS n FROM CostCategories f, CostCategories s "
                                                  "WHERE f.Name=? AND s.Name=? AND s.OrderOf < f.OrderOf",
                                                  {KillName(n, "First"), KillName(n, "Second")}, 1));
         }},
        {"number the categories afresh",
         {"CBudgetCategories::Renumber"},
         [](int n) {
             // Its place is far past the count, so only a renumbering can bring it within the
             // count.
             return CBudgetCategories::Add(KillName(n, "Numbered"), kAfterAll + 2 * n) &&
                    CallRoutine([] { return CBudgetCategories::Renumber(); });
         },
         [](CDbConnection& plan, int n) {
             return UnlessRegenerated(plan, n,
                                      ExpectCount(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name=? AND "
                                                        "OrderOf < (SELECT count(*) FROM CostCategories)",
                                                  {KillName(n, "Numbered")}, 1));
         }},
        {"type the overall budget",
         {"CBudgetSettings::SetOverallBudget"},
         [](int n) {
             // The flag is reset to "0" first, so the "1" the check wants can only come from this
             // save.
             return ResetSetting("BudgetScreenEntered", "0", n) &&
                    CallRoutine([&] { return CBudgetSettings::SetOverallBudget(std::to_string(TotalOf(n))); });
         },
         [](CDbConnection& plan, int n) {
             // The typed total is checked like a stored one, together with the flag.
             return OverallOf(plan, n) + SettingIs(plan, "BudgetScreenEntered", "1", n);
         }},
        {"store the overall budget the costs add up to",
         {"CBudgetSettings::StoreOverall"},
         [](int n) { return CallRoutine([&] { return CBudgetSettings::StoreOverall(TotalOf(n)); }); },
         OverallOf},
        {"store a budget setting the plan has",
         {"CBudgetSettings::Store"},
         [](int n) {
             // The row exists before Store runs, so this scenario meets the case where the plan
             // already has the setting.
             return ExecuteSql(g_MainConnection,
                               "INSERT INTO Settings (Type, Name, Value1) VALUES ('COSTS', ?, 'Kill old')",
                               {KillName(n, "Kept Setting")}) &&
                    CallRoutine([&] { return CBudgetSettings::Store(KillName(n, "Kept Setting"), "Kill value"); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Name=? AND Value1='Kill value'",
                                {KillName(n, "Kept Setting")}, 1);
         }},
        {"store a budget setting the plan lacks",
         {"CBudgetSettings::Store"},
         [](int n) {
             return CallRoutine([&] { return CBudgetSettings::Store(KillName(n, "Setting"), "Kill value"); });
         },
         [](CDbConnection& plan, int n) {
             // With no row there, Store must create one, and of type COSTS.
             return ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Name=? AND Type='COSTS' AND "
                                      "Value1='Kill value'",
                                {KillName(n, "Setting")}, 1);
         }},
        {"choose the budget's view",
         {"CBudgetSettings::StoreViewMode"},
         [](int n) {
             // 9999 is neither 1 nor 2. Alternating 1 and 2 by n means neighbouring changes store
             // different views.
             return ResetSetting("ViewMode", "9999", n) &&
                    CallRoutine([&] { return CBudgetSettings::StoreViewMode(1 + n % 2) == 1; });
         },
         [](CDbConnection& plan, int n) { return SettingIs(plan, "ViewMode", std::to_string(1 + n % 2), n); }},
    },
    {
        // The generated budget is there whole or not at all (the costs other
        // scenarios add for their guests aside).
        [](CDbConnection& plan) -> std::string {
            long long categories =
                CountOf(plan, "SELECT count(*) AS n FROM CostCategories WHERE Name NOT LIKE 'Kill %'");
            long long costs = CountOf(
                plan, "SELECT count(*) AS n FROM Costs WHERE CategoryID NOT LIKE 'Kill %' AND Name NOT LIKE 'Kill %'");
            // Shipped means nothing outside the "Kill" names; generated means exactly the default
            // counts. Any count in between is a half-written budget.
            bool shipped = categories == 0 && costs == 0;
            bool generated = categories == CDefaultBudget::CATEGORY_COUNT && costs == CDefaultBudget::ITEM_COUNT;
            if (shipped || generated)
                return "";
            return std::to_string(categories) + " categories with " + std::to_string(costs) + " costs; ";
        },
        // No cost is left under a category renamed or removed without it.
        [](CDbConnection& plan) -> std::string {
            // Only "Kill" categories are looked at, since those are the ones the scenarios rename
            // or remove.
            long long orphans = CountOf(plan, "SELECT count(*) AS n FROM Costs WHERE CategoryID LIKE 'Kill %' AND "
                                              "CategoryID NOT IN (SELECT Name FROM CostCategories)");
            return orphans == 0 ? "" : std::to_string(orphans) + " costs without their category; ";
        },
        // A move renumbers both places or neither.
        [](CDbConnection& plan) -> std::string {
            // "Kill First " is 11 characters, so substr from 12 gives the suffix. "Kill First x"
            // pairs with "Kill Second x", and a shared place counts as a half move.
            long long same = CountOf(plan, "SELECT count(*) AS n FROM CostCategories a JOIN CostCategories b ON "
                                           "a.Name LIKE 'Kill First %' AND b.Name = 'Kill Second ' || "
                                           "substr(a.Name, 12) AND a.OrderOf = b.OrderOf");
            return same == 0 ? "" : std::to_string(same) + " moves half made; ";
        },
    });

} // namespace
