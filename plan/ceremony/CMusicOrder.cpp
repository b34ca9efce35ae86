#include "plan/ceremony/CMusicOrder.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"
#include "plan/ceremony/MusicTable.h"

#include "data/DatabaseRoutines.h"

namespace {

// A failed read counts as not stored, as a missing row does: the screen
// and the table disagree, so nothing is moved.
bool IsStored(const std::string& table, int id)
{
    try {
        CDbRecordset row;
        row.Open(g_MainConnection, "SELECT ID FROM " + table + " WHERE ID=?", {id});
        return !row.IsEOF();
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

} // namespace

MusicMove CMusicOrder::Move(bool reception, MusicList list, const std::vector<int>& ids, int index, int other)
{
    const std::string table = MusicTable(reception, list == MusicList::Songs ? "MusicSongs" : "MusicSongCategories");
    if (!IsStored(table, ids.at(index)) || !IsStored(table, ids.at(other)))
        return MusicMove::NotStored;
    const bool moved = RunPlanChange([&](CDbConnection& plan) {
        // Music lists exchange the two places as stored, even equal ones.
        MoveInList(plan, table.c_str(), ids, index, other, OrderTie::Exchange);
    });
    return moved ? MusicMove::Moved : MusicMove::Failed;
}
