// The dietary requirements' saves under the crash tests: a category added and
// renamed, its guests chosen, two categories moved past each other, and a category
// removed with its guests.

#include "CSaveScenarios.h"
#include "PlanWrites.h"
#include "SaveScenariosGuestsCounts.h"

#include "plan/diets/CDietSaves.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {

constexpr int kChosen = 2;

// Guest ids no guest has (the guest scenarios remove real guests' diets).
std::vector<CDietGuest> Chosen(const std::string& name)
{
    std::vector<CDietGuest> guests;
    for (int g = 0; g < kChosen; ++g)
        guests.push_back({-1 - g, name});
    return guests;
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
        {"choose a dietary category's guests",
         {"CDietSaves::SetCategoryGuests"},
         [](int n) {
             const int id = CDietSaves::AddCategory(KillName(n, "Chosen"));
             return id > 0 &&
                    CallRoutine([&] { return CDietSaves::SetCategoryGuests(id, Chosen(KillName(n, "Chosen"))); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM DietGuests WHERE GuestName=? AND CategoryID=(SELECT "
                                      "ID FROM DietaryCategories WHERE Title=?)",
                                {KillName(n, "Chosen"), KillName(n, "Chosen")}, kChosen);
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
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM DietaryCategories u, DietaryCategories d WHERE u.Title=? "
                                "AND d.Title=? AND u.MyIndex < d.MyIndex",
                                {KillName(n, "Up"), KillName(n, "Down")}, 1);
         }},
        {"remove a dietary category with its guests",
         {"CDietSaves::DeleteCategory"},
         [](int n) {
             const int id = CDietSaves::AddCategory(KillName(n, "Dropped"));
             if (id <= 0 || !CDietSaves::SetCategoryGuests(id, Chosen(KillName(n, "Dropped"))))
                 return false;
             return CallRoutine([&] { return CDietSaves::DeleteCategory(id); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan, "SELECT count(*) AS n FROM DietaryCategories WHERE Title=?",
                                {KillName(n, "Dropped")}, 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM DietGuests WHERE GuestName=?",
                                {KillName(n, "Dropped")}, 0);
         }},
    },
    {
        // A category's guests are all chosen or none; none outlive their category.
        [](CDbConnection& plan) {
            return Faults(CountOf(plan, "SELECT count(*) AS n FROM DietaryCategories c WHERE c.Title LIKE 'Kill "
                                        "Chosen %' AND (SELECT count(*) FROM DietGuests WHERE CategoryID=c.ID) "
                                        "NOT IN (0, 2)"),
                          "categories with half their guests") +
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
