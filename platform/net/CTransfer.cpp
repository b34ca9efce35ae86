/*
 * Runs one libcurl request on a worker thread and shares its state with the caller under one mutex
 * and condition variable. The body callback fills the buffer or writes the file, the progress
 * callback enforces the cancel, stall and page-time limits, and Run records the final status and
 * error. The caller's waits block on those flags; on the user-interface thread they are woken
 * through the event dispatcher. Setters must come before Start, since the worker reads their
 * fields without the lock.
 */
#include "platform/net/CTransfer.h"

#include "platform/wait/COutsideWait.h"

#include "platform/net/CCurlLibrary.h"
#include "platform/net/CInternetException.h"
#include "platform/net/CNetLimits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace net {

// The common causes carry the numbers WinInet gave them.
int ErrorNumberOf(int curlCode)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_TIMEOUT;
    case CURLE_GOT_NOTHING:
        return ERROR_NO_STATUS;
    default:
        return curlCode;
    }
}

namespace {

// These are failures libcurl cannot report itself. OnBody and OnTick record them and make libcurl
// abort, and Run keeps them because m_Failed is already set.
constexpr int ERROR_TOO_LARGE = 1001;
constexpr int ERROR_STALLED = 1002;

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::size_t WriteCallback(char* data, std::size_t size, std::size_t count, void* self)
{
    return static_cast<CTransfer*>(self)->OnBody(data, size * count);
}

int TickCallback(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    return static_cast<CTransfer*>(self)->OnTick(received, expected) ? 0 : 1;
}

// The loopback never goes through a proxy, whatever the environment says.
std::string NoProxyList()
{
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* value = std::getenv(name); value && *value) {
            list += ",";
            list += value;
            break;
        }
    }
    return list;
}

// The application's name, as the class library sent it.
std::string UserAgent()
{
    QCoreApplication* app = QCoreApplication::instance();
    const std::string name = app ? app->applicationName().toStdString() : std::string();
    return name.empty() ? std::string("Orvanta") : name;
}

int ErrorNumber(CURLcode result)
{
    return net::ErrorNumberOf(static_cast<int>(result));
}

} // namespace

CTransfer::CTransfer(std::string url) : m_Url(std::move(url)) {}

CTransfer::~CTransfer()
{
    // Setting m_Abort and notifying frees a worker held in OnBody by a full buffer. Its next
    // callback then returns a failure, libcurl stops, Run returns, and the join can finish.
    m_Abort = true;
    m_Changed.notify_all();
    if (m_Worker.joinable())
        m_Worker.join();
}

void CTransfer::SetPost(std::string body, std::string contentType)
{
    m_Post = true;
    m_PostBody = std::move(body);
    m_ContentType = std::move(contentType);
}

void CTransfer::SetFileSink(std::FILE* file, std::int64_t maxBytes)
{
    m_File = file;
    m_MaxBytes = maxBytes;
}

void CTransfer::Start()
{
    QCoreApplication* app = QCoreApplication::instance();
    // The dispatcher is kept only when Start runs on the user-interface thread; only then can Wait
    // run the event loop and Wake reach it.
    if (app && QThread::currentThread() == app->thread())
        m_WakeTarget = QAbstractEventDispatcher::instance(app->thread());
    m_Limits = NetLimits();
    m_StartMs = NowMs();
    m_LastByteMs = m_StartMs;
    m_Worker = std::thread([this] { Run(); });
}

void CTransfer::Run()
{
    const CNetLimits& limits = m_Limits;
    const CCurlLibrary* lib = CCurlLibrary::Get();
    // With no library or no handle, result stays CURLE_FAILED_INIT. The block below still marks
    // the transfer done and failed, so no waiter hangs.
    CURL* curl = lib ? lib->easy_init() : nullptr;
    CURLcode result = CURLE_FAILED_INIT;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    long status = 0;
    if (curl) {
        headers = lib->slist_append(headers, "Cache-Control: no-cache");
        headers = lib->slist_append(headers, "Pragma: no-cache");
        std::string contentType;
        if (m_Post) {
            contentType = "Content-Type: " + m_ContentType;
            headers = lib->slist_append(headers, contentType.c_str());
        }
        const std::string noProxy = NoProxyList();
        const std::string userAgent = UserAgent();
        lib->easy_setopt(curl, CURLOPT_URL, m_Url.c_str());
        lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, m_FollowRedirects ? 1L : 0L);
        lib->easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
        lib->easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.m_MaxRedirects));
        lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.m_ConnectMs));
        lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        lib->easy_setopt(curl, CURLOPT_NOPROXY, noProxy.c_str());
        lib->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteCallback);
        lib->easy_setopt(curl, CURLOPT_WRITEDATA, this);
        lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, TickCallback);
        lib->easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // The tick callback runs only with progress enabled, and it alone bounds the stall and
        // page time, as no whole-transfer timeout is set here.
        lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        if (m_Post) {
            // POSTFIELDS does not copy the body; m_PostBody lives in this object, which outlives
            // easy_perform.
            lib->easy_setopt(curl, CURLOPT_POSTFIELDS, m_PostBody.data());
            lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_PostBody.size()));
        }
        m_Curl = curl;
        result = lib->easy_perform(curl);
        lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    }
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Status = static_cast<int>(status);
        m_Done = true;
        // A failure that OnBody or OnTick already recorded is kept, so "too large" or "stopped
        // sending" is not replaced by libcurl's abort code.
        if (result != CURLE_OK && !m_Failed) {
            m_Failed = true;
            m_Error = ErrorNumber(result);
            m_ErrorText = errorText[0] ? errorText
                          : lib         ? lib->easy_strerror(result)
                                        : "the network library could not be opened";
        }
    }
    if (curl) {
        lib->slist_free_all(headers);
        lib->easy_cleanup(curl);
    }
    m_Changed.notify_all();
    Wake();
}

std::size_t CTransfer::OnBody(const char* data, std::size_t size)
{
    std::unique_lock<std::mutex> guard(m_Lock);
    m_LastByteMs = NowMs();
    m_Received += static_cast<std::int64_t>(size);
    // The status is read at the first body bytes, so a caller leaving WaitForReply can already
    // read it.
    if (!m_BodyStarted) {
        long status = 0;
        CCurlLibrary::Get()->easy_getinfo(static_cast<CURL*>(m_Curl), CURLINFO_RESPONSE_CODE, &status);
        m_Status = static_cast<int>(status);
    }
    if (m_File) {
        // Example: with maxBytes 1000, a 600-byte chunk is written. A 500-byte chunk then brings
        // m_Received to 1100 and fails as too large, leaving 600 bytes in the file.
        if (m_MaxBytes > 0 && m_Received > m_MaxBytes) {
            m_Failed = true;
            m_Error = ERROR_TOO_LARGE;
            m_ErrorText = "the file is larger than allowed";
            return 0;
        }
        m_BodyStarted = true;
        return std::fwrite(data, 1, size, m_File);
    }
    // A reader that falls behind holds the worker here rather than the memory.
    if (m_Buffer.size() >= m_Limits.m_ReaderBufferBytes) {
        // The reader is busy with what came before: that time is not the
        // site's, and the stall limit starts again once there is room.
        const std::int64_t waitStart = NowMs();
        // Take's notify after draining, or the destructor's abort, ends this wait; the lock is
        // released meanwhile so the reader can take.
        m_Changed.wait(guard, [this] { return m_Buffer.size() < m_Limits.m_ReaderBufferBytes || m_Abort; });
        m_ReaderWaitMs += NowMs() - waitStart;
        m_LastByteMs = NowMs();
    }
    if (m_Abort)
        return 0;
    m_Buffer.append(data, size);
    m_BodyStarted = true;
    guard.unlock();
    m_Changed.notify_all();
    Wake();
    return size;
}

bool CTransfer::OnTick(std::int64_t received, std::int64_t expected)
{
    // A cancel or abort is not recorded as a failure here; Run then records libcurl's abort code.
    if (m_Abort || (m_Cancel && *m_Cancel))
        return false;
    if (m_Progress)
        m_Progress(received, expected);
    std::lock_guard<std::mutex> guard(m_Lock);
    const std::int64_t now = NowMs();
    // Example: with 15000 ms, a tick 15001 ms after the last body byte, or after Start when none
    // came, ends the transfer.
    if (now - m_LastByteMs > m_Limits.m_StallMs) {
        m_Failed = true;
        m_Error = ERROR_STALLED;
        m_ErrorText = "the site stopped sending";
        return false;
    }
    // Example: 70 s after Start, with 20 s held back by a full buffer, counts as 50 s, which is
    // under 60 s; file fetches skip this check.
    if (!m_File && now - m_StartMs - m_ReaderWaitMs > m_Limits.m_PageMs) {
        m_Failed = true;
        m_Error = ERROR_TIMEOUT;
        m_ErrorText = "the site took too long to answer";
        return false;
    }
    return true;
}

void CTransfer::Wake()
{
    if (m_WakeTarget)
        static_cast<QAbstractEventDispatcher*>(m_WakeTarget)->wakeUp();
}

// On the user-interface thread the wait runs the event loop, so windows
// repaint and timers run, and drops what the couple clicks or types
// meanwhile (a click that "did nothing" must not act once the site
// answers); elsewhere it simply blocks.
void CTransfer::Wait(const std::function<bool()>& ready)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (m_WakeTarget && app && QThread::currentThread() == app->thread()) {
        std::optional<COutsideWait> waiting; // only once the answer keeps us waiting
        for (;;) {
            {
                std::lock_guard<std::mutex> guard(m_Lock);
                // ready reads the shared flags, so it runs under the lock. The lock is dropped
                // before events are processed so the worker can go on.
                if (ready())
                    return;
            }
            if (!waiting)
                waiting.emplace();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        }
    }
    std::unique_lock<std::mutex> guard(m_Lock);
    m_Changed.wait(guard, ready);
}

void CTransfer::ThrowFailure() const
{
    throw CInternetException(m_Error, CString(m_ErrorText));
}

void CTransfer::WaitForReply()
{
    Wait([this] { return m_BodyStarted || m_Done; });
    std::lock_guard<std::mutex> guard(m_Lock);
    // A failure after body bytes arrived is not thrown here; the reader meets it in Take once the
    // buffer is empty.
    if (!m_BodyStarted && m_Failed)
        ThrowFailure();
}

std::size_t CTransfer::Take(char* out, std::size_t max)
{
    // Buffered bytes are handed out even after a failure; only an empty buffer at the end throws
    // or returns 0.
    Wait([this] { return !m_Buffer.empty() || m_Done; });
    std::size_t count = 0;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (m_Buffer.empty()) {
            if (m_Failed)
                ThrowFailure();
            return 0;
        }
        // Example: 10000 bytes buffered and max 4096 give 4096 now and leave 5904 for the next
        // call.
        count = std::min(max, m_Buffer.size());
        std::memcpy(out, m_Buffer.data(), count);
        m_Buffer.erase(0, count);
    }
    m_Changed.notify_all();
    return count;
}

bool CTransfer::WaitForEnd()
{
    Wait([this] { return m_Done; });
    std::lock_guard<std::mutex> guard(m_Lock);
    return !m_Failed;
}

int CTransfer::Status() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Status;
}

} // namespace net
