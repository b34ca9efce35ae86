/*
 * Adds, renames, links a file to and removes the songs of one music list, each as its own
 * RunPlanChange call on the table MusicTable names. Adding places the song after its heading's
 * stored places. Removing first reads the song's heading, so only that heading's songs are
 * numbered afresh.
 */
#include "plan/ceremony/CMusicSongs.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"
#include "plan/ceremony/CMusicLists.h"

int CMusicSongs::AddSong(bool reception, int headingId, const CString& title)
{
    const CWritingRoutine routine;
    const std::string songs = MusicTable(reception, "MusicSongs");
    // Stays -1 unless the insert ran, and is handed back only when the change succeeded.
    std::int64_t id = -1;
    const bool added = RunPlanChange([&](CDbConnection& plan) {
        // A heading's songs go on after the highest stored place, whatever
        // it is: 9999 is a place like any other here.
        const int position = NextListIndex(plan, songs.c_str(), UnsetIndex::Number, "CategoryID=?", {headingId});
        id = plan.ExecuteInsert("INSERT INTO " + songs + " (SongTitle, CategoryID, MyIndex) VALUES (?, ?, ?)",
                                {title, headingId, position});
    });
    return added ? static_cast<int>(id) : -1;
}

bool CMusicSongs::RenameSong(bool reception, int songId, const CString& title)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE " + MusicTable(reception, "MusicSongs") + " SET SongTitle=? WHERE ID=?", {title, songId});
    });
}

bool CMusicSongs::AttachFile(bool reception, int songId, const CString& path)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE " + MusicTable(reception, "MusicSongs") + " SET AttachedFile=? WHERE ID=?",
                     {path, songId});
    });
}

bool CMusicSongs::RemoveSong(bool reception, int songId)
{
    const CWritingRoutine routine;
    const CMusicLists lists(reception);
    return RunPlanChange([&](CDbConnection& plan) {
        // The heading comes from the stored row, not from the screen, so the renumbering works on
        // the list as it stands at that moment. A missing song returns from the lambda before any
        // delete is made.
        const int heading = lists.HeadingOf(plan, songId);
        if (heading < 0)
            return; // already gone
        // What remains of the heading is numbered 0, 1, 2... as stored.
        DeleteFromList(plan, lists.SongsOf(heading), songId);
    });
}
