#pragma once
// Adds a heading to either music list.

#include "ceremony/frmMusicTitlePopup.h"

class frmAddSongHeading : public frmMusicTitlePopup {
public:
    explicit frmAddSongHeading(CWnd* parent = nullptr);

    CString m_Title;
    int m_NewID = 0; // the inserted row's

protected:
    bool Store(const CString& title) override;
};
