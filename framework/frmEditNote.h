#pragma once
// Changes a note: the box starts with m_Note, Accept hands the edited text
// (tags included) back in m_EditedNote, and the opener stores it in the row
// m_ID names. Cancel, Escape and the close button end with 0.

#include "framework/frmNotePopup.h"

class frmEditNote : public frmNotePopup {
public:
    explicit frmEditNote(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    CString m_Note;
    int m_ID = 0;
    CString m_EditedNote;
};
