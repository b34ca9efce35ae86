/*
 * Routes each notice either to a test hook or to a modal frmMessageBox built from the request's
 * fields.
 */
#include "framework/CNotice.h"

#include "framework/frmMessageBox.h"

namespace {

std::function<int(const CNoticeRequest&)>& NoticeHook()
{
    // A function-local static, so the hook exists before the first notice and every caller shares
    // it.
    static std::function<int(const CNoticeRequest&)> hook;
    return hook;
}

int RunNoticePopup(CWnd* owner, const CNoticeRequest& request)
{
    frmMessageBox box(owner);
    box.m_Message = request.m_Message;
    box.m_Title = request.m_Title;
    box.m_IsHelp = request.m_IsHelp;
    box.SetSize(request.m_BoxWidth, request.m_BoxHeight);
    box.m_OffsetX = request.m_OffsetX;
    box.m_OffsetY = request.m_OffsetY;
    box.m_ButtonCaption = request.m_ButtonCaption;
    box.m_ButtonNextCloses = request.m_ButtonNextCloses;
    return box.DoModal();
}

} // namespace

int ShowNotice(CWnd* owner, const CNoticeRequest& request)
{
    // While a hook is set, no window is created and owner goes unused.
    if (NoticeHook())
        return NoticeHook()(request);
    return RunNoticePopup(owner, request);
}

int ShowNotice(CWnd* owner, const CString& message, const CString& title)
{
    // Every field other than the message and the title keeps the request's defaults.
    CNoticeRequest request;
    request.m_Message = message;
    request.m_Title = title;
    return ShowNotice(owner, request);
}

void SetNoticeHook(std::function<int(const CNoticeRequest&)> hook)
{
    NoticeHook() = std::move(hook);
}
