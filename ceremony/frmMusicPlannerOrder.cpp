// The music planner's moves and deletions. A move takes a row past its
// neighbour as the plan stores it; a deletion renumbers what remains 0, 1,
// 2... Each runs in one transaction, and the list changes only after the
// tables did.

#include "ceremony/frmMusicPlanner.h"

#include "framework/frmConfirm.h"
#include "plan/ceremony/CMusicHeadings.h"
#include "plan/ceremony/CMusicOrder.h"
#include "plan/ceremony/CMusicSongs.h"

#include <utility>

// Asks CMusicOrder::Move to take row id past neighbourId in the given list of the service or
// reception plan, and returns true only for MusicMove::Moved. On any other outcome the headings
// are reloaded from the plan before the failure is reported, so a caller that gets false must not
// swap its own rows as well.
bool frmMusicPlanner::MovePast(MusicList list, int id, int neighbourId, int step)
{
    if (CMusicOrder::Move(m_Twin.m_IsReception, list, id, neighbourId, step) == MusicMove::Moved)
        return true;
    // Not stored (the list was stale) or not written: the list shows what the plan holds.
    ReloadHeadings();
    ReportWriteFailure();
    return false;
}

// step -1 moves the selected row up, +1 down.
bool frmMusicPlanner::MoveSelection(int step)
{
    // Each heading's songs are searched before the heading's own flag, and the first selection
    // found is the one moved. A step that leaves the list, such as song 0 with step -1 (other =
    // -1), returns false with nothing written.
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        for (int j = 0; j < heading.m_SongCount; ++j) {
            if (!heading.m_Songs[j].m_Selected)
                continue;
            const int other = j + step;
            if (other < 0 || other >= heading.m_SongCount)
                return false;
            if (!MovePast(MusicList::Songs, heading.m_Songs[j].m_ID, heading.m_Songs[other].m_ID, step))
                return false;
            // The rows swap only after the plan stored the move, so the list keeps the plan's
            // order.
            std::swap(heading.m_Songs[j], heading.m_Songs[other]);
            // With 3 songs, moving j = 1 down gives other = 2 = count - 1, so MoveDown is
            // disabled. MoveUp is enabled because the row now has a neighbour above it.
            m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveUp" : "MoveDown",
                                            step < 0 ? other == 0 : other == heading.m_SongCount - 1);
            m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveDown" : "MoveUp", false);
            Invalidate(FALSE);
            return true;
        }
        // This is reached only when none of this heading's songs was selected, because a selected
        // song returns above.
        if (!heading.m_Selected)
            continue;
        const int other = h + step;
        if (other < 0 || other >= m_HeadingCount)
            return false;
        if (!MovePast(MusicList::Headings, m_Headings[h].m_ID, m_Headings[other].m_ID, step))
            return false;
        std::swap(m_Headings[h], m_Headings[other]);
        m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveUp" : "MoveDown",
                                        step < 0 ? other == 0 : other == m_HeadingCount - 1);
        m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveDown" : "MoveUp", false);
        Invalidate(FALSE);
        return true;
    }
    // Nothing is selected.
    return false;
}

bool frmMusicPlanner::MoveSelectionUp()
{
    return MoveSelection(-1);
}

bool frmMusicPlanner::MoveSelectionDown()
{
    return MoveSelection(+1);
}

void frmMusicPlanner::DeleteSelection()
{
    // Unlike MoveSelection, a selected heading is checked before its songs. Each path returns
    // after its dialog, so a cancelled confirmation changes nothing.
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        if (heading.m_Selected) {
            frmConfirm confirm(this);
            confirm.m_Message = "Do you wish to remove the song category '" + heading.m_Title + "'? \r\n"
                                + " WARNING: All songs within this category will also be removed.";
            if (confirm.DoModal() == IDOK)
                DeleteHeading(h);
            return;
        }
        for (int j = 0; j < heading.m_SongCount; ++j) {
            if (!heading.m_Songs[j].m_Selected)
                continue;
            frmConfirm confirm(this);
            confirm.m_Message =
                "Do you wish to remove the song '" + heading.m_Songs[j].m_SongTitle + "' from your music list?";
            if (confirm.DoModal() == IDOK)
                DeleteSong(h, j);
            return;
        }
    }
}

void frmMusicPlanner::DeleteSong(int h, int j)
{
    CMusicHeading& heading = m_Headings[h];
    // The stored song goes first. The row, the buttons and the layout change only when that
    // removal succeeded.
    if (!CMusicSongs::RemoveSong(m_Twin.m_IsReception, heading.m_Songs[j].m_ID)) {
        ReportWriteFailure();
        return;
    }
    heading.RemoveSong(j);
    FollowSelection();
    RecalcLayout();
    Invalidate(FALSE);
}

void frmMusicPlanner::DeleteHeading(int h)
{
    // Songs the list has not loaded go with their heading as well.
    if (!CMusicHeadings::RemoveHeading(m_Twin.m_IsReception, m_Headings[h].m_ID)) {
        ReportWriteFailure();
        return;
    }
    // The removed heading was the selection, so the buttons are set as for an empty selection.
    m_Headings.RemoveAt(h);
    // m_HeadingCount bounds every loop over m_Headings, so it must follow the array's new size.
    m_HeadingCount = m_Headings.GetSize();
    for (const char* key : {"Edit", "Delete", "AddSong", "MoveDown", "MoveUp"})
        m_ToolButtons.SetButtonDisabled(key, true);
    m_ToolButtons.SetButtonDisabled("AddSongCategory", false);
    RecalcLayout();
    Invalidate(FALSE);
}
