// The dietary requirements' saves under the crash tests: a category added and
// renamed, its guests chosen in place of those chosen before, two categories
// moved past each other (on a place each, or on one place, when the list is
// numbered afresh), and a category removed with its guests, the rest
// numbered afresh.

#include "CSaveScenarios.h"
#include "PlanWrites.h"
#include "SaveScenariosGuestsCounts.h"

#include "plan/diets/CDietSaves.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {

constexpr int kChosen = 2;
// A place past every category the other changes add, so that a list
// numbered afresh brings a category from there to within its count.
constexpr int kFarPlace = 1000000;

// Guest ids no guest has (the guest scenarios remove real guests' diets).
std::vector<CDietGuest> Chosen(const std::string& name)
{
    std::vector<CDietGuest> guests;
    for (int g = 0; g < kChosen; ++g)
        guests.push_back({-1 - g, name});
    return guests;
}

// Categories at the given places, made by the test in one change of its own
// (not acknowledged); their ids, none when a write failed.
std::vector<int> CategoriesAt(const std::vector<std::pair<std::string, int>>& categories)
{
    std::vector<int> ids;
    try {
        CDbTransaction transaction(g_MainConnection);
        for (const auto& [title, place] : categories)
            ids.push_back(static_cast<int>(g_MainConnection.ExecuteInsert(
                "INSERT INTO DietaryCategories (Title, MyIndex) VALUES (?, ?)", {title, place})));
        transaction.Commit();
    } catch (const CDbError&) {
        ids.clear();
    }
    return ids;
}

// The category of this title stands within the list's count, where the
// list numbered afresh puts it.
std::string WithinCount(CDbConnection& plan, const std::string& title)
{
    return ExpectCount(plan,
                       "SELECT count(*) AS n FROM DietaryCategories WHERE Title=? AND MyIndex < (SELECT count(*) FROM "
                       "DietaryCategories)",
                       {title}, 1);
}

std::string Above(CDbConnection& plan, const std::string& upper, const std::string& lower)
{
    return ExpectCount(plan,
                       "SELECT count(*) AS n FROM DietaryCategories u, DietaryCategories d WHERE u.Title=? AND "
                       "d.Title=? AND u.MyIndex < d.MyIndex",
                       {upper, lower}, 1);
}

CSaveScenarios::Add added(
    {
        {"add a dietary category",
         {"CDietSaves::AddCategory"},
         [](int n) { return CallRoutine([&] { return CDietSaves::AddCategory(KillName(n, "Diet")) > 0; }); },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM DietaryCategories WHERE Title=?",
                                {KillName(n, "Diet")}, 1);
         }},
        {"rename a dietary category",
         {"CDietSaves::RenameCategory"},
         [](int n) {
             const int id = CDietSaves::AddCategory(KillName(n, "Unnamed Diet"));
             return id > 0 && CallRoutine([&] { return CDietSaves::RenameCategory(id, KillName(n, "Renamed Diet")); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM DietaryCategories WHERE Title=?",
                                {KillName(n, "Renamed Diet")}, 1);
         }},
        {"choose a dietary category's guests in place of those chosen before",
         {"CDietSaves::SetCategoryGuests"},
         [](int n) {
             const int id = CDietSaves::AddCategory(KillName(n, "Chosen"));
             return id > 0 && CDietSaves::SetCategoryGuests(id, Chosen(KillName(n, "Unchosen"))) &&
                    CallRoutine([&] { return CDietSaves::SetCategoryGuests(id, Chosen(KillName(n, "Chosen"))); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM DietGuests WHERE GuestName=? AND MyIndex < ? AND "
                                "CategoryID=(SELECT ID FROM DietaryCategories WHERE Title=?)",
                                {KillName(n, "Chosen"), kChosen, KillName(n, "Chosen")}, kChosen) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM DietGuests WHERE GuestName=?",
                                {KillName(n, "Unchosen")}, 0);
         }},
        {"move a dietary category down",
         {"CDietSaves::MoveCategory"},
         [](int n) {
             // Shown as added: "Down" first, then "Up"; "Down" moves past it.
             const int down = CDietSaves::AddCategory(KillName(n, "Down"));
             const int up = CDietSaves::AddCategory(KillName(n, "Up"));
             return up > 0 && down > 0 && CallRoutine([&] { return CDietSaves::MoveCategory(down, +1); });
         },
         // Later renumbering keeps the order the move left.
         [](CDbConnection& plan, int n) { return Above(plan, KillName(n, "Up"), KillName(n, "Down")); }},
        {"move a dietary category past one on the same place",
         {"CDietSaves::MoveCategory"},
         [](int n) {
             // Two categories on the place after the last, read in the
             // order made: "Tied Down" moves past "Tied Up", and the list is
             // numbered afresh.
             const int place = CDietSaves::NextCategoryIndex();
             const std::vector<int> tied =
                 CategoriesAt({{KillName(n, "Tied Down"), place}, {KillName(n, "Tied Up"), place}});
             const std::vector<int> read =
                 StoredIds(g_MainConnection, "SELECT ID FROM DietaryCategories ORDER BY MyIndex");
             return tied.size() == 2 && read.size() >= 2 && read[read.size() - 2] == tied[0] &&
                    read.back() == tied[1] && CallRoutine([&] { return CDietSaves::MoveCategory(tied[0], +1); });
         },
         [](CDbConnection& plan, int n) {
             return Above(plan, KillName(n, "Tied Up"), KillName(n, "Tied Down")) +
                    WithinCount(plan, KillName(n, "Tied Down"));
         }},
        {"remove a dietary category with its guests, the rest numbered afresh",
         {"CDietSaves::DeleteCategory"},
         [](int n) {
             // The category goes from before the last; numbered afresh, the
             // last comes within the list's count.
             const std::vector<int> ids = CategoriesAt(
                 {{KillName(n, "Dropped"), kFarPlace + 2 * n}, {KillName(n, "Kept"), kFarPlace + 2 * n + 1}});
             if (ids.empty() || !CDietSaves::SetCategoryGuests(ids[0], Chosen(KillName(n, "Dropped"))))
                 return false;
             return CallRoutine([&] { return CDietSaves::DeleteCategory(ids[0]); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM DietaryCategories WHERE Title=?",
                                {KillName(n, "Dropped")}, 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM DietGuests WHERE GuestName=?",
                                {KillName(n, "Dropped")}, 0) +
                    WithinCount(plan, KillName(n, "Kept"));
         }},
    },
    {
        // A category's guests are all chosen or none; none outlive their category.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM DietaryCategories c WHERE c.Title LIKE 'Kill "
                                        "Chosen %' AND (SELECT count(*) FROM DietGuests WHERE CategoryID=c.ID) "
                                        "NOT IN (0, 2)"),
                          "categories with half their guests") +
                   Faults(CountOf(plan, "SELECT count(*) AS n FROM DietaryCategories c WHERE c.Title LIKE 'Kill "
                                        "Chosen %' AND (SELECT count(DISTINCT GuestName) FROM DietGuests WHERE "
                                        "CategoryID=c.ID) > 1"),
                          "categories with guests of two choices") +
                   Faults(CountOf(plan, "SELECT count(*) AS n FROM DietGuests d WHERE d.GuestName LIKE 'Kill "
                                        "Dropped %' AND NOT EXISTS (SELECT 1 FROM DietaryCategories WHERE "
                                        "ID=d.CategoryID)"),
                          "guests of removed categories");
        },
        // A move exchanges both places or neither: two categories never share one.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM DietaryCategories u JOIN DietaryCategories d ON "
                                        "d.Title = 'Kill Down ' || substr(u.Title, 9) WHERE u.Title LIKE 'Kill Up %' "
                                        "AND u.MyIndex = d.MyIndex"),
                          "moved categories sharing a place");
        },
    });

} // namespace
