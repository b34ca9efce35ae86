/*
 * Moves a song or a heading past its neighbour in one plan change. Headings move within the
 * heading list, and songs within the list of the heading they are stored under. The outcome
 * becomes Moved, NotStored or Failed, with Failed taken first.
 */
#include "plan/ceremony/CMusicOrder.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/ceremony/CMusicLists.h"

MusicMove CMusicOrder::Move(bool reception, MusicList list, int id, int neighbourId, int step)
{
    const CWritingRoutine routine;
    const CMusicLists lists(reception);
    bool stored = false;
    const bool written = RunPlanChange([&](CDbConnection& plan) {
        // Two rows on one place cannot be exchanged: the list is numbered afresh.
        if (list == MusicList::Headings) {
            stored = MovePast(plan, lists.Headings(), id, neighbourId, step, MoveRule::RenumberOnTie);
            return;
        }
        // The heading is read inside the change. A song no longer stored gives -1, so nothing
        // moves and the result is NotStored.
        const int heading = lists.HeadingOf(plan, id);
        stored = heading >= 0 &&
                 MovePast(plan, lists.SongsOf(heading), id, neighbourId, step, MoveRule::RenumberOnTie);
    });
    if (!written)
        return MusicMove::Failed;
    return stored ? MusicMove::Moved : MusicMove::NotStored;
}
