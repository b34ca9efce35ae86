#include "framework/CNotice.h"

namespace {

std::function<int(const CNoticeRequest&)>& NoticeHook()
{
    static std::function<int(const CNoticeRequest&)> hook;
    return hook;
}

// The shared notice popup runs the request; until it joins the framework
// a notice is dropped and reads as closed.
int RunNoticePopup(CWnd*, const CNoticeRequest&)
{
    return 0;
}

} // namespace

int ShowNotice(CWnd* owner, const CNoticeRequest& request)
{
    if (NoticeHook())
        return NoticeHook()(request);
    return RunNoticePopup(owner, request);
}

int ShowNotice(CWnd* owner, const CString& message, const CString& title)
{
    CNoticeRequest request;
    request.m_Message = message;
    request.m_Title = title;
    return ShowNotice(owner, request);
}

void SetNoticeHook(std::function<int(const CNoticeRequest&)> hook)
{
    NoticeHook() = std::move(hook);
}
