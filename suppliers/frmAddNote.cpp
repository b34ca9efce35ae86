/*
 * A note popup that copies the typed text into m_Note on Accept and closes, leaving the storing to
 * its opener.
 */
#include "suppliers/frmAddNote.h"

#include "suppliers/NotePopupLayout.h"

frmAddNote::frmAddNote(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

BOOL frmAddNote::OnInitDialog()
{
    InitNotePopup(*this, "Add Note", "ADD NOTE");
    // Empties the box on initialisation; PositionWindow empties the inputs again at every showing.
    m_TextBoxes[0].m_Text.Empty();
    SetInitialFocus();
    return TRUE;
}

// Each showing starts with an empty box.
void frmAddNote::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
    ClearInputs();
}

void frmAddNote::OnAccept()
{
    // Copied before EndDialog, so the opener can read it after the popup closes.
    m_Note = m_TextBoxes[0].m_Text;
    EndDialog(IDOK);
}
