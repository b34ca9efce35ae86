/*
 * Note popup: the first text box starts with m_Note, and Accept copies its text to m_EditedNote
 * and closes, storing nothing itself.
 */
#include "suppliers/frmEditNote.h"

#include "suppliers/NotePopupLayout.h"

frmEditNote::frmEditNote(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

BOOL frmEditNote::OnInitDialog()
{
    InitNotePopup(*this, "Edit Note", "EDIT NOTE");
    m_TextBoxes[0].m_Text = m_Note;
    SetInitialFocus();
    return TRUE;
}

void frmEditNote::OnAccept()
{
    m_EditedNote = m_TextBoxes[0].m_Text;
    EndDialog(IDOK);
}
