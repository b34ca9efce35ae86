#include "ceremony/frmEditSong.h"

#include "data/DatabaseRoutines.h"

namespace {

const CTitlePopupText EDIT_SONG = {"Edit Song", "EDIT SONG", "SongTitle", "Enter a title for this song",
                                   "Please enter a song title, or click 'Cancel'"};

} // namespace

frmEditSong::frmEditSong(CWnd* parent) : frmMusicTitlePopup(parent, EDIT_SONG) {}

bool frmEditSong::Store(const CString& title)
{
    if (!ExecuteSql(g_MainConnection, CString::Formatted("UPDATE %sMusicSongs SET SongTitle='%s' WHERE ID=%i",
                                                         Prefix(), EscapeQuotes(title), m_SongID)))
        return false;
    m_SongTitle = title;
    return true;
}
