/*
 * Changes the dietary categories and the guests placed in them, each routine as one RunPlanChange
 * call. A new category takes the place NextCategoryPlace reads inside the same change, with 9999
 * counted as never set. Deletes and moves go through the list helpers on the MyIndex order of
 * DietaryCategories.
 */
#include "plan/diets/CDietSaves.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

namespace {

constexpr const char* kCategories = "DietaryCategories";
// The categories as the dietary requirements screen reads them.
const CStoredList kCategoryList{kCategories, "MyIndex"};

// The categories count 9999 as a place never set.
int NextCategoryPlace(CDbConnection& plan)
{
    return NextListIndex(plan, kCategories, UnsetIndex::None);
}

} // namespace

int CDietSaves::NextCategoryIndex()
{
    try {
        return NextCategoryPlace(g_MainConnection);
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        // A failed read gives 0, the first place, rather than passing the error on.
        return 0;
    }
}

int CDietSaves::AddCategory(const CString& title)
{
    const CWritingRoutine routine;
    std::int64_t id = -1;
    bool saved = RunPlanChange([&](CDbConnection& plan) {
        id = plan.ExecuteInsert("INSERT INTO DietaryCategories (Title, MyIndex) VALUES (?, ?)",
                                {title, NextCategoryPlace(plan)});
    });
    // Only a positive id from a committed change is returned; anything else gives -1.
    return saved && id > 0 ? static_cast<int>(id) : -1;
}

bool CDietSaves::RenameCategory(int categoryId, const CString& title)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE DietaryCategories SET Title=? WHERE ID=?", {title, categoryId});
    });
}

bool CDietSaves::DeleteCategory(int categoryId)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Every row of the category: catering and the seating sheets read them.
        DeleteWithChildren(plan, kCategoryList, categoryId, {"DietGuests", "CategoryID"});
    });
}

bool CDietSaves::MoveCategory(int categoryId, int step)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Equal places cannot be exchanged: the categories are numbered afresh.
        MoveStoredRow(plan, kCategoryList, categoryId, step, MoveRule::RenumberOnTie);
    });
}

bool CDietSaves::SetCategoryGuests(int categoryId, const std::vector<CDietGuest>& guests)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // The old rows go first, so the guests given replace them rather than being added. An
        // empty vector leaves the category with no guests.
        plan.Execute("DELETE FROM DietGuests WHERE CategoryID=?", {categoryId});
        // Each guest's MyIndex is its position in the vector; for example, the third guest is
        // stored with 2.
        for (int i = 0; i < static_cast<int>(guests.size()); ++i)
            plan.Execute("INSERT INTO DietGuests (CategoryID, GuestID, GuestName, MyIndex) VALUES (?, ?, ?, ?)",
                         {categoryId, guests[i].m_GuestID, guests[i].m_GuestName, i});
    });
}
