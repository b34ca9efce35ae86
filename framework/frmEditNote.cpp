/*
 * Edits a note: the box is filled from m_Note, and Accept returns its text.
 */
#include "framework/frmEditNote.h"

frmEditNote::frmEditNote(CWnd* parent) : frmNotePopup(parent) {}

BOOL frmEditNote::OnInitDialog()
{
    InitNotePopup("Edit Note", "EDIT NOTE");
    NoteBox()->m_Text = m_Note;
    SetInitialFocus();
    return TRUE;
}

void frmEditNote::OnAccept()
{
    m_EditedNote = NoteBox()->m_Text;
    EndDialog(IDOK);
}
