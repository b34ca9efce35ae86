/*
 * Keeps the headings of the two music lists, with the reception flag choosing the table through
 * MusicTable. Each routine is one plan change: adding places the heading after the highest stored
 * MyIndex, and removing passes the heading to DeleteWithChildren along with the song table.
 */
#include "plan/ceremony/CMusicHeadings.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"
#include "plan/ceremony/CMusicLists.h"

int CMusicHeadings::AddHeading(bool reception, const CString& title)
{
    const CWritingRoutine routine;
    // The table name is built once, before the change, and used inside it.
    const std::string headings = MusicTable(reception, "MusicSongCategories");
    std::int64_t id = -1;
    const bool added = RunPlanChange([&](CDbConnection& plan) {
        // Headings go on after the highest stored place, whatever it is:
        // 9999 is a place like any other here.
        const int position = NextListIndex(plan, headings.c_str(), UnsetIndex::Number);
        id = plan.ExecuteInsert("INSERT INTO " + headings + " (Title, MyIndex) VALUES (?, ?)", {title, position});
    });
    // -1 when the change failed.
    return added ? static_cast<int>(id) : -1;
}

bool CMusicHeadings::RenameHeading(bool reception, int headingId, const CString& title)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE " + MusicTable(reception, "MusicSongCategories") + " SET Title=? WHERE ID=?",
                     {title, headingId});
    });
}

bool CMusicHeadings::RemoveHeading(bool reception, int headingId)
{
    const CWritingRoutine routine;
    // The list that CMusicLists makes for the same flag provides both the headings list and the
    // song table.
    const CMusicLists lists(reception);
    return RunPlanChange([&](CDbConnection& plan) {
        // What remains of the list is numbered 0, 1, 2... as stored.
        DeleteWithChildren(plan, lists.Headings(), headingId, {lists.SongTable().c_str(), "CategoryID"});
    });
}
