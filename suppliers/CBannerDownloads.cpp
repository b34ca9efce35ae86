/*
 * Runs banner downloads on a small pool of threads behind one mutex that guards the per-name
 * states, the job queue and the thread list. Start marks a name Running and queues it, starting a
 * thread while fewer than four are busy. Each thread drains the queue, downloading every file to a
 * ".part" file and renaming it into place only after it decodes as a picture, then records Done or
 * Failed. The screen polls State, and WaitForAll blocks until the count of queued and running jobs
 * reaches zero.
 */
#include "suppliers/CBannerDownloads.h"

#include "framework/BannerImages.h"
#include "framework/ProductSite.h"
#include "platform/gdi/PictureDecoding.h"
#include "platform/net/CInternetSession.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

constexpr size_t MAX_WORKERS = 4;
// 2 MiB, that is 2,097,152 bytes, the largest download accepted.
constexpr std::int64_t BANNER_CAP = 2 * 1024 * 1024;

struct CJob {
    CString m_FileName;
    CString m_Folder;
    CString m_Address; // read on the screen's thread, where the settings live
};

// The shared state; workers are joined when the program ends.
class CPool {
public:
    // Waits for outstanding jobs first, so every worker leaves Work on an empty queue and can be
    // joined; runs when the function-local pool is destroyed at program exit.
    ~CPool()
    {
        WaitForAll();
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (std::thread& worker : m_Workers)
            if (worker.joinable())
                worker.join();
    }

    void Start(const CString& fileName)
    {
        if (!IsPlainFileName(fileName))
            return;
        std::lock_guard<std::mutex> lock(m_Mutex);
        const std::string key = fileName.ToUtf8();
        auto found = m_States.find(key);
        // Names never seen and names whose last fetch failed are queued, the latter even without
        // ForgetFailures; Running and Done names return here.
        if (found != m_States.end() && found->second != EBannerFetch::Failed)
            return;
        m_States[key] = EBannerFetch::Running;
        m_Queue.push_back(
            {fileName, BannerFolder(), ProductUploadsAddress() + net::PercentEncode(fileName)});
        // m_Outstanding counts queued and running jobs, m_Busy counts threads still inside Work.
        // With four busy, a fifth Start only queues, and an existing worker takes the job.
        ++m_Outstanding;
        if (m_Busy < MAX_WORKERS) {
            ++m_Busy;
            // Joins the threads that left Work before adding one, so m_Workers does not grow with
            // every burst of Starts.
            ReapFinished();
            m_Workers.emplace_back([this] { Work(); });
        }
    }

    EBannerFetch State(const CString& fileName)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto found = m_States.find(fileName.ToUtf8());
        return found == m_States.end() ? EBannerFetch::None : found->second;
    }

    void ForgetFailures()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::erase_if(m_States, [](const auto& entry) { return entry.second == EBannerFetch::Failed; });
    }

    void WaitForAll()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Idle.wait(lock, [this] { return m_Outstanding == 0; });
    }

private:
    // Takes jobs until the queue is empty.
    void Work()
    {
        for (;;) {
            CJob job;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                if (m_Queue.empty()) {
                    // Done under the same lock that Start uses, so Start cannot count this thread
                    // as busy once it has found the queue empty and is leaving.
                    --m_Busy;
                    m_Finished.push_back(std::this_thread::get_id());
                    return;
                }
                job = m_Queue.front();
                m_Queue.pop_front();
            }
            // Runs without the lock, so other names can be started and polled during the transfer.
            const bool fetched = Fetch(job);
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_States[job.m_FileName.ToUtf8()] = fetched ? EBannerFetch::Done : EBannerFetch::Failed;
            // Notified only on the drop to zero, which is the condition WaitForAll waits for.
            if (--m_Outstanding == 0)
                m_Idle.notify_all();
        }
    }

    static bool Fetch(const CJob& job)
    {
        namespace fs = std::filesystem;
        const fs::path target = fs::path(job.m_Folder.ToUtf8()) / job.m_FileName.ToUtf8();
        fs::path temporary = target;
        temporary += ".part";
        std::error_code error;
        // Writes to "<name>.part" so the banner name never holds a partial file; the transfer must
        // end as Done within BANNER_CAP, and the bytes must decode.
        bool ok = CInternetSession::DownloadToFile(job.m_Address, CString(temporary.string().c_str()), BANNER_CAP)
                      == EFetchResult::Done
                  && IsPicture(temporary);
        if (ok)
            fs::rename(temporary, target, error);
        ok = ok && !error;
        if (!ok)
            fs::remove(temporary, error);
        return ok;
    }

    static bool IsPicture(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        CBitmap bitmap;
        // The whole file is read into memory and decoded into a throwaway bitmap; only whether
        // decoding succeeds is used.
        return in && gdi::DecodePicture(bytes.str(), bitmap);
    }

    // Joins the workers that have returned; called with the lock held.
    void ReapFinished()
    {
        for (std::thread::id id : m_Finished)
            for (std::thread& worker : m_Workers)
                if (worker.get_id() == id && worker.joinable())
                    worker.join();
        m_Finished.clear();
        std::erase_if(m_Workers, [](const std::thread& worker) { return !worker.joinable(); });
    }

    std::mutex m_Mutex;
    std::condition_variable m_Idle;
    std::map<std::string, EBannerFetch> m_States;
    std::deque<CJob> m_Queue;
    std::vector<std::thread> m_Workers;
    std::vector<std::thread::id> m_Finished;
    size_t m_Busy = 0;
    size_t m_Outstanding = 0;
};

CPool& Pool()
{
    // One pool for the program, made on first use.
    static CPool pool;
    return pool;
}

} // namespace

void CBannerDownloads::Start(const CString& fileName)
{
    Pool().Start(fileName);
}

EBannerFetch CBannerDownloads::State(const CString& fileName)
{
    return Pool().State(fileName);
}

void CBannerDownloads::ForgetFailures()
{
    Pool().ForgetFailures();
}

void CBannerDownloads::WaitForAll()
{
    Pool().WaitForAll();
}
