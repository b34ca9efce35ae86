/*
 * Sets up the title popup to rename one song. The popup opens with m_SongTitle and overwrites it
 * only when the rename succeeds.
 */
#include "ceremony/frmEditSong.h"

#include "plan/ceremony/CMusicSongs.h"

namespace {

const CTitlePopupText EDIT_SONG = {"Edit Song", "EDIT SONG", "SongTitle", "Enter a title for this song",
                                   "Please enter a song title, or click 'Cancel'"};

} // namespace

frmEditSong::frmEditSong(CWnd* parent) : frmMusicTitlePopup(parent, EDIT_SONG) {}

bool frmEditSong::Store(const CString& title)
{
    // m_IsReception chooses the list and m_SongID chooses the row.
    if (!CMusicSongs::RenameSong(m_IsReception, m_SongID, title))
        return false;
    m_SongTitle = title;
    return true;
}
