#pragma once
// What the two note popups share: the window, frame, multi-line Note box
// and the Accept and Cancel row. The opener stores the note; the popups
// write nothing themselves.

#include "framework/frmBase.h"

class frmNotePopup : public frmBase {
public:
    explicit frmNotePopup(CWnd* parent = nullptr);

protected:
    // Title, size, frame, heading and elements; the box keeps its text.
    void InitNotePopup(const CString& windowText, const CString& heading);
    CTextBox* NoteBox();
};
