#pragma once
// The one notice popup: a user error, a result or a help text, word-wrapped
// under a heading ("ALERT", "HELP" or the caller's title), with one push
// button. Callers construct it, set m_Message (and any of the options),
// and run DoModal: IDOK after Enter, 0 after the button or the close
// button. Most callers go through ShowNotice (CNotice.h).

#include "framework/CNotice.h" // NOTICE_NO_OFFSET: the box stays centred in that direction
#include "framework/frmBase.h"

class frmMessageBox : public frmBase {
public:
    explicit frmMessageBox(CWnd* parent = nullptr);

    void SetSize(int width, int height);
    void SetTitle(const CString& title) { m_Title = title; }

    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    // Enter ends the box with IDOK; no other key does anything.
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnPaintContent(CDC* dc) override;

    CString m_Message;
    bool m_IsHelp = false; // the heading is "HELP", whatever the title
    int m_BoxWidth = 400;
    int m_BoxHeight = 280;
    int m_OffsetX = NOTICE_NO_OFFSET; // shift from the centred place
    int m_OffsetY = NOTICE_NO_OFFSET;
    CString m_ButtonCaption = "Close";
    CString m_Title;                   // empty gives "ALERT"
    bool m_ButtonNextCloses = false;   // a "Next" button that closes the box

private:
    // The centred place for the box's size, shifted by the offsets given.
    CPoint PlaceOnScreen() const;
};

// Draws a popup's question or notice in its body: bold 8.5-point Tahoma,
// word-wrapped, black on the frame. A file's path wider than the body has
// its folder cut in the middle, so the file's name always shows whole.
void DrawPopupMessage(CDC* dc, const CString& message, const CRect& body);
// The message with each path (a word with a "/") that is wider than width
// in the DC's font shortened to fit: the folder's start and end with "..."
// between them, then the file's name whole.
CString FitPathsToWidth(CDC* dc, const CString& message, int width);
