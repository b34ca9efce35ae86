#pragma once
// Renames a song of either music list.

#include "ceremony/frmMusicTitlePopup.h"

class frmEditSong : public frmMusicTitlePopup {
public:
    explicit frmEditSong(CWnd* parent = nullptr);

    CString m_SongTitle; // the current title on entry, the new one after OK
    int m_SongID = 0;

protected:
    CString InitialTitle() const override { return m_SongTitle; }
    bool Store(const CString& title) override;
};
