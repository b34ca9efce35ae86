/*
 * Loads libcurl at run time and publishes its entry points through one process-wide record shared
 * by Get, Prepare and FinishPreparing. Get opens the library on its first call. Prepare runs that
 * same Get on a thread of its own, so the work may already be done when a request needs it.
 */
#include "platform/net/CCurlLibrary.h"

#include "platform/types/SystemLibrary.h"

#include <future>
#include <mutex>
#include <system_error>

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

// Every symbol must resolve before curl_global_init runs; any failure makes Get return null.
bool Open(CCurlLibrary& lib)
{
    void* library = systemlib::Open(kLibrary);
    if (!library)
        return false;
    using systemlib::Resolve;
    decltype(&curl_global_init) globalInit = nullptr;
    const bool resolved = Resolve(library, "curl_global_init", globalInit) &&
                          Resolve(library, "curl_easy_init", lib.easy_init) &&
                          Resolve(library, "curl_easy_setopt", lib.easy_setopt) &&
                          Resolve(library, "curl_easy_perform", lib.easy_perform) &&
                          Resolve(library, "curl_easy_getinfo", lib.easy_getinfo) &&
                          Resolve(library, "curl_easy_cleanup", lib.easy_cleanup) &&
                          Resolve(library, "curl_easy_strerror", lib.easy_strerror) &&
                          Resolve(library, "curl_slist_append", lib.slist_append) &&
                          Resolve(library, "curl_slist_free_all", lib.slist_free_all);
    return resolved && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

struct CLoaded {
    CCurlLibrary lib;
    bool opened = false;
    std::once_flag once;
    std::once_flag preparing;
    std::future<void> preparation;

    // This static outlives main, so the process end waits here for a preparation thread still
    // opening the library.
    ~CLoaded()
    {
        if (preparation.valid())
            preparation.wait();
    }
};

CLoaded& Loaded()
{
    static CLoaded loaded;
    return loaded;
}

} // namespace

const CCurlLibrary* CCurlLibrary::Get()
{
    CLoaded& loaded = Loaded();
    // One attempt per process: a failed open is not tried again.
    std::call_once(loaded.once, [&loaded] { loaded.opened = Open(loaded.lib); });
    return loaded.opened ? &loaded.lib : nullptr;
}

void CCurlLibrary::Prepare()
{
    CLoaded& loaded = Loaded();
    std::call_once(loaded.preparing, [&loaded] {
        try {
            // std::async throws system_error when no thread can be started.
            loaded.preparation = std::async(std::launch::async, [] { Get(); });
        } catch (const std::system_error&) {
            // No thread to spare: the first request opens the library.
        }
    });
}

void CCurlLibrary::FinishPreparing()
{
    CLoaded& loaded = Loaded();
    if (loaded.preparation.valid())
        loaded.preparation.wait();
}
