// The music planner's moves and deletions. A move exchanges the stored
// positions of two neighbours; a deletion renumbers what remains 0, 1, 2...
// Each runs in one transaction, and the list changes only after the tables
// did.

#include "ceremony/frmMusicPlanner.h"

#include "data/DatabaseRoutines.h"
#include "framework/frmConfirm.h"

#include <utility>

namespace {

// The stored MyIndex of a row; false when no row has the id.
bool ReadPosition(const CString& table, int id, int& position)
{
    CDbRecordsetPtr rows;
    OpenRecordset(rows, CString::Formatted("SELECT MyIndex FROM %s WHERE ID=%i", table, id));
    SetCurrentRecordset(rows);
    bool found = false;
    for (; rows && !rows->IsEOF(); rows->MoveNext()) {
        position = ReadFieldInt("MyIndex");
        found = true;
    }
    return found;
}

bool SetPosition(const CString& table, int id, int position)
{
    return ExecuteSql(g_MainConnection,
                      CString::Formatted("UPDATE %s SET MyIndex=%i WHERE ID=%i", table, position, id));
}

} // namespace

bool frmMusicPlanner::ExchangePositions(const char* kind, int id, int neighbourID)
{
    const CString table = Table(kind);
    int position = 0;
    int neighbourPosition = 0;
    // The list and the table disagree: leave both as they are.
    if (!ReadPosition(table, id, position) || !ReadPosition(table, neighbourID, neighbourPosition))
        return false;
    CDbTransaction transaction(g_MainConnection);
    if (!SetPosition(table, id, neighbourPosition) || !SetPosition(table, neighbourID, position) ||
        !transaction.TryCommit()) {
        ReportWriteFailure();
        return false;
    }
    return true;
}

// step -1 moves the selected row up, +1 down.
bool frmMusicPlanner::MoveSelection(int step)
{
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        for (int j = 0; j < heading.m_SongCount; ++j) {
            if (!heading.m_Songs[j].m_Selected)
                continue;
            const int other = j + step;
            if (other < 0 || other >= heading.m_SongCount)
                return false;
            if (!ExchangePositions("MusicSongs", heading.m_Songs[j].m_ID, heading.m_Songs[other].m_ID))
                return false;
            std::swap(heading.m_Songs[j], heading.m_Songs[other]);
            m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveUp" : "MoveDown",
                                            step < 0 ? other == 0 : other == heading.m_SongCount - 1);
            m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveDown" : "MoveUp", false);
            Invalidate(FALSE);
            return true;
        }
        if (!heading.m_Selected)
            continue;
        const int other = h + step;
        if (other < 0 || other >= m_HeadingCount)
            return false;
        if (!ExchangePositions("MusicSongCategories", heading.m_ID, m_Headings[other].m_ID))
            return false;
        std::swap(m_Headings[h], m_Headings[other]);
        m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveUp" : "MoveDown",
                                        step < 0 ? other == 0 : other == m_HeadingCount - 1);
        m_ToolButtons.SetButtonDisabled(step < 0 ? "MoveDown" : "MoveUp", false);
        Invalidate(FALSE);
        return true;
    }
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
    const CString table = Table("MusicSongs");
    {
        CDbTransaction transaction(g_MainConnection);
        bool written =
            ExecuteSql(g_MainConnection, CString::Formatted("DELETE FROM %s WHERE ID=%i", table, heading.m_Songs[j].m_ID));
        int position = 0;
        for (int k = 0; written && k < heading.m_SongCount; ++k)
            if (k != j)
                written = SetPosition(table, heading.m_Songs[k].m_ID, position++);
        if (!written || !transaction.TryCommit()) {
            ReportWriteFailure();
            return;
        }
    }
    heading.RemoveSong(j);
    RecalcLayout();
    Invalidate(FALSE);
}

void frmMusicPlanner::DeleteHeading(int h)
{
    const CString headings = Table("MusicSongCategories");
    const int id = m_Headings[h].m_ID;
    {
        CDbTransaction transaction(g_MainConnection);
        // Songs the list has not loaded go with their heading as well.
        bool written = ExecuteSql(g_MainConnection,
                                  CString::Formatted("DELETE FROM %s WHERE CategoryID=%i", Table("MusicSongs"), id))
                       && ExecuteSql(g_MainConnection, CString::Formatted("DELETE FROM %s WHERE ID=%i", headings, id));
        int position = 0;
        for (int k = 0; written && k < m_HeadingCount; ++k)
            if (k != h)
                written = SetPosition(headings, m_Headings[k].m_ID, position++);
        if (!written || !transaction.TryCommit()) {
            ReportWriteFailure();
            return;
        }
    }
    m_Headings.RemoveAt(h);
    m_HeadingCount = m_Headings.GetSize();
    for (const char* key : {"Edit", "Delete", "AddSong", "MoveDown", "MoveUp"})
        m_ToolButtons.SetButtonDisabled(key, true);
    m_ToolButtons.SetButtonDisabled("AddSongCategory", false);
    RecalcLayout();
    Invalidate(FALSE);
}
