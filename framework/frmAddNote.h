#pragma once
// A new note for one row of its opener (a cost of the budget, an address of
// the address book). The box is empty each time it is shown; Accept hands
// the text back in m_Note as typed ("<r>" for line breaks), and the opener
// stores it in the row m_RecordID names.

#include "framework/frmNotePopup.h"

class frmAddNote : public frmNotePopup {
public:
    explicit frmAddNote(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void PositionWindow(BOOL show, UINT status) override;

    int m_RecordID = 0;
    CString m_Note;
};
