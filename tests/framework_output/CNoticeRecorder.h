#pragma once
// Keeps the notices shown while it lives instead of opening boxes; each
// reads as closed with its button (0), or the answer given.

#include "framework/CNotice.h"

#include <functional>
#include <vector>

class CNoticeRecorder {
public:
    CNoticeRecorder()
    {
        SetNoticeHook([this](const CNoticeRequest& request) {
            m_Notices.push_back(request);
            if (m_OnShow)
                m_OnShow(request);
            return 0;
        });
    }
    ~CNoticeRecorder() { SetNoticeHook(nullptr); }
    CNoticeRecorder(const CNoticeRecorder&) = delete;
    CNoticeRecorder& operator=(const CNoticeRecorder&) = delete;

    std::vector<CNoticeRequest> m_Notices;
    std::function<void(const CNoticeRequest&)> m_OnShow; // runs while the box would be open
};
