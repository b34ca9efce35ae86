#pragma once
// Renames a heading of either music list.

#include "ceremony/frmMusicTitlePopup.h"

class frmEditSongHeading : public frmMusicTitlePopup {
public:
    explicit frmEditSongHeading(CWnd* parent = nullptr);

    CString m_Title; // the current title on entry, the new one after OK
    int m_HeadingID = 0;

protected:
    CString InitialTitle() const override { return m_Title; }
    bool Store(const CString& title) override;
};
