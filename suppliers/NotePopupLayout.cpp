/*
 * Lays out a note popup: the frame and heading on every initialisation, the Note box and the
 * button row only the first time, then the close button's tip colour.
 */
#include "suppliers/NotePopupLayout.h"

void InitNotePopup(frmBase& popup, const char* windowText, const char* heading)
{
    popup.InitFramedPopup(windowText, 300, 240, heading, 14, 20);
    if (!popup.m_ElementsCreated) {
        popup.AddTextBox("Note", 25, 84, 220, 100);
        // The Note box is m_TextBoxes[0] only because it is the first box added here.
        popup.m_TextBoxes[0].SetMultiLine(1);
        popup.AddAcceptCancelRow();
        popup.m_ElementsCreated = true;
    }
    if (CToolButton* close = popup.m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
}
