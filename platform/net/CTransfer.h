#pragma once
// One HTTP transfer on a worker thread. The caller waits for headers, data
// or the end; a wait on the user-interface thread keeps painting and
// running timers but takes no user input.

#include "platform/net/CNetLimits.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace net {

class CTransfer {
public:
    using Progress = std::function<void(std::int64_t received, std::int64_t expected)>;

    explicit CTransfer(std::string url);
    ~CTransfer(); // ends the transfer and joins the worker
    CTransfer(const CTransfer&) = delete;
    CTransfer& operator=(const CTransfer&) = delete;

    // Before Start: a form post in place of a GET.
    void SetPost(std::string body, std::string contentType);
    // Before Start: the body goes to this file in place of the buffer;
    // more than maxBytes (when above 0) ends the transfer as failed. A file
    // fetch has no whole-transfer time limit.
    void SetFileSink(std::FILE* file, std::int64_t maxBytes);
    void SetCancelFlag(const std::atomic<bool>* cancel) { m_Cancel = cancel; }
    void SetFollowRedirects(bool follow) { m_FollowRedirects = follow; }
    void SetProgress(Progress progress) { m_Progress = std::move(progress); }

    void Start();
    // Until the first byte of the body or the end. Throws CInternetException
    // when the transfer failed before any body arrived.
    void WaitForReply();
    // Up to max bytes of body; 0 at the end; throws when the transfer broke.
    std::size_t Take(char* out, std::size_t max);
    // Until the end; true when the whole body arrived.
    bool WaitForEnd();
    int Status() const;

private:
    void Run();
    void Wait(const std::function<bool()>& ready);
    void Wake();
    [[noreturn]] void ThrowFailure() const;

public: // called from the worker's callbacks
    std::size_t OnBody(const char* data, std::size_t size);
    bool OnTick(std::int64_t received, std::int64_t expected);

private:
    std::string m_Url;
    std::string m_PostBody;
    std::string m_ContentType;
    bool m_Post = false;
    bool m_FollowRedirects = true;
    std::FILE* m_File = nullptr;
    std::int64_t m_MaxBytes = 0;
    const std::atomic<bool>* m_Cancel = nullptr;
    Progress m_Progress;

    mutable std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::string m_Buffer;
    std::int64_t m_Received = 0;
    bool m_BodyStarted = false;
    bool m_Done = false;
    bool m_Failed = false;
    int m_Error = 0;
    std::string m_ErrorText;
    int m_Status = 0;
    std::atomic<bool> m_Abort{false};
    CNetLimits m_Limits;          // as they were at the start
    std::int64_t m_StartMs = 0;
    std::int64_t m_LastByteMs = 0;
    std::int64_t m_ReaderWaitMs = 0; // the worker held back by a full buffer
    void* m_WakeTarget = nullptr; // the waiting thread's event dispatcher
    void* m_Curl = nullptr;       // the worker's handle, for its callbacks
    std::thread m_Worker;
};

} // namespace net
