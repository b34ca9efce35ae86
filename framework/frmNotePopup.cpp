/*
 * The shared set-up of the note popups: a framed 300 x 240 window with a multi-line Note box and
 * the Accept and Cancel row. Subclasses fill the box and read it back through NoteBox.
 */
#include "framework/frmNotePopup.h"

#include "framework/ElementLookup.h"

namespace {

constexpr int WIDTH = 300;
constexpr int HEIGHT = 240;
constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);

} // namespace

frmNotePopup::frmNotePopup(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

void frmNotePopup::InitNotePopup(const CString& windowText, const CString& heading)
{
    InitFramedPopup(windowText, WIDTH, HEIGHT, heading, 14, 20);
    // The elements are created once; a second set-up leaves the box and its text as they were.
    if (!m_ElementsCreated) {
        AddTextBox("Note", 25, 84, 220, 100);
        NoteBox()->SetMultiLine(1);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // The tip colour is set on every set-up, outside the guard.
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
}

CTextBox* frmNotePopup::NoteBox()
{
    return FindElementByKey(m_TextBoxes, "Note");
}
