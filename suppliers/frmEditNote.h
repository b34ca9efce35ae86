#pragma once
// Changes a note of a row of another screen and hands it back; the opener
// stores it.

#include "framework/frmBase.h"

class frmEditNote : public frmBase {
public:
    explicit frmEditNote(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnAccept() override;

    CString m_Note; // set by the opener: shown at set-up
    int m_ID = 0;   // the opener's row
    CString m_EditedNote;
};
