#pragma once
// A popup whose own part of the planner is still being built: framed,
// centred on the screen area, with its heading, one line of text and the
// close button, which ends it with 0.

#include "framework/frmBase.h"

class frmStandInPopup : public frmBase {
public:
    frmStandInPopup(CWnd* parent, const CString& windowText, const CString& heading, int width, int height,
                    const CString& message);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;

private:
    CString m_WindowText;
    CString m_PopupHeading;
    CString m_Message;
    int m_Width;
    int m_Height;
};
