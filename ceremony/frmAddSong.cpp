/*
 * Sets up the title popup to add a song under one heading of either music list, keeping the new
 * row's ID and title. It also shows a tutorial step over the popup at most once.
 */
#include "ceremony/frmAddSong.h"

#include "ceremony/CMusicTwin.h"
#include "plan/ceremony/CMusicSongs.h"

namespace {

const CTitlePopupText ADD_SONG = {"Add Song", "ADD SONG", "SongTitle", "Enter a title for this song",
                                  "Please enter a song title, or click 'Cancel'"};

} // namespace

frmAddSong::frmAddSong(CWnd* parent) : frmMusicTitlePopup(parent, ADD_SONG) {}

BOOL frmAddSong::OnInitDialog()
{
    // Reads this form's help stage before the base sets up the popup, so that OnPaintContent sees
    // it.
    GetHelpStage(FormName());
    return frmMusicTitlePopup::OnInitDialog();
}

bool frmAddSong::Store(const CString& title)
{
    const int id = CMusicSongs::AddSong(m_IsReception, m_HeadingID, title);
    // A negative ID means no song row was added, and both fields keep their old values.
    if (id < 0)
        return false;
    m_NewID = id;
    m_SongTitle = title;
    return true;
}

// The tutorial's step for this popup shows once, after the first paint.
void frmAddSong::OnPaintContent(CDC*)
{
    // Runs only at help stage 1, when the tutorial was asked for and has not yet been shown.
    if (m_HelpStage != 1 || !m_ShowTutorial || m_TutorialShown)
        return;
    m_TutorialShown = true;
    RunAfterPaint([this] {
        ShowHelpStage(MusicTwin(m_IsReception).m_AddSongTutorial, 320, 242, 2, FormName(), "Close", 170, -140);
    });
}
