#pragma once
// Types a new note for a row of another screen and hands it back; the
// opener stores it. Line breaks come back as "<r>".

#include "framework/frmBase.h"

class frmAddNote : public frmBase {
public:
    explicit frmAddNote(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    void OnAccept() override;

    int m_RecordID = 0; // the opener's row; the popup neither reads nor changes it
    CString m_Note;
};
