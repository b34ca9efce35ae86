/*
 * A note popup that starts with an empty box and, on Accept, copies the box text into m_Note and
 * closes with IDOK.
 */
#include "framework/frmAddNote.h"

frmAddNote::frmAddNote(CWnd* parent) : frmNotePopup(parent) {}

BOOL frmAddNote::OnInitDialog()
{
    InitNotePopup("Add Note", "ADD NOTE");
    NoteBox()->m_Text.Empty();
    SetInitialFocus();
    return TRUE;
}

// Shown again, the popup starts from an empty box.
void frmAddNote::PositionWindow(BOOL show, UINT status)
{
    frmNotePopup::PositionWindow(show, status);
    // Clearing on every show or hide keeps an earlier note out of the box.
    ClearInputs();
}

void frmAddNote::OnAccept()
{
    m_Note = NoteBox()->m_Text;
    EndDialog(IDOK);
}
