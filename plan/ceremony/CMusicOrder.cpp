#include "plan/ceremony/CMusicOrder.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/ceremony/CMusicLists.h"

MusicMove CMusicOrder::Move(bool reception, MusicList list, int id, int neighbourId)
{
    const CWritingRoutine routine;
    const CMusicLists lists(reception);
    bool stored = false;
    const bool written = RunPlanChange([&](CDbConnection& plan) {
        // Music lists exchange the two places as stored, even equal ones.
        if (list == MusicList::Headings) {
            stored = MoveNextTo(plan, lists.Headings(), id, neighbourId, MoveRule::Exchange);
            return;
        }
        const int heading = lists.HeadingOf(plan, id);
        stored = heading >= 0 && MoveNextTo(plan, lists.SongsOf(heading), id, neighbourId, MoveRule::Exchange);
    });
    if (!written)
        return MusicMove::Failed;
    return stored ? MusicMove::Moved : MusicMove::NotStored;
}
