#pragma once
// The one way the framework shows a notice: a message, a help text or a
// tutorial stage in the shared notice popup. Callers fill a request (the
// popup's defaults are the request's) and wait until the box has closed.
//
// Tests set a hook that receives each request instead of a window.

#include "platform/text/CString.h"

#include <functional>

class CWnd;

constexpr int NOTICE_NO_OFFSET = 9999; // the box stays centred in that direction

struct CNoticeRequest {
    CString m_Message;
    CString m_Title;            // heading; empty gives "ALERT"
    bool m_IsHelp = false;      // heading "HELP", whatever the title
    int m_BoxWidth = 400;
    int m_BoxHeight = 280;
    int m_OffsetX = NOTICE_NO_OFFSET;
    int m_OffsetY = NOTICE_NO_OFFSET;
    CString m_ButtonCaption = "Close";
    bool m_ButtonNextCloses = false; // a "Next" button that closes the box
};

// Shows the notice modally over owner (may be null); returns the box's
// result (IDOK after Enter, 0 after its button or close button).
int ShowNotice(CWnd* owner, const CNoticeRequest& request);
int ShowNotice(CWnd* owner, const CString& message, const CString& title = CString());

// For tests: each notice goes to the hook, which gives the result. An empty
// function restores the popup.
void SetNoticeHook(std::function<int(const CNoticeRequest&)> hook);
