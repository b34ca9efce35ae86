#pragma once
// Adds a song to a heading of either music list.

#include "ceremony/frmMusicTitlePopup.h"

class frmAddSong : public frmMusicTitlePopup {
public:
    explicit frmAddSong(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void SetHeadingID(int headingID) { m_HeadingID = headingID; }

    int m_HeadingID = 0;
    CString m_SongTitle;
    bool m_ShowTutorial = false;
    int m_NewID = 0; // the inserted row's

protected:
    bool Store(const CString& title) override;

private:
    CString FormName() const { return Prefix() + "MusicAddSong"; }
    bool m_TutorialShown = false;
};
