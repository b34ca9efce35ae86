#pragma once
// The one-title popup behind the four song and heading popups: a framed
// 410 x 180 box with a label, a text box and Accept and Cancel. Accept
// (or Enter) refuses an empty title with a notice; otherwise the popup
// has the plan store it and ends with OK. A write that fails says so once
// and leaves the popup open with the title as typed.

#include "framework/frmBase.h"

struct CTitlePopupText {
    const char* m_WindowTitle;
    const char* m_Heading;
    const char* m_BoxKey;
    const char* m_Label;
    const char* m_EmptyNotice;
};

class frmMusicTitlePopup : public frmBase {
public:
    frmMusicTitlePopup(CWnd* parent, const CTitlePopupText& text);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    bool m_IsReception = false;

protected:
    // The box's text when the popup opens: empty, or the current title.
    virtual CString InitialTitle() const { return CString(); }
    // Stores the accepted title through the plan; false when the write failed.
    virtual bool Store(const CString& title) = 0;
    // The list's prefix: "Reception" or "Service".
    CString Prefix() const { return m_IsReception ? "Reception" : "Service"; }

private:
    const CTitlePopupText& m_PopupText;
};
