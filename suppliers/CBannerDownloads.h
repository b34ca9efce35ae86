#pragma once
// Fetches advert banners in the background. Each file name is fetched by
// at most one worker at a time, and at most four workers run; a worker
// writes to a temporary file and renames it to the banner's name only
// after a complete transfer whose bytes are a picture, so the screen never
// takes a half-written file. Workers share nothing with the screen but the
// file system and the state of each name, which the screen polls.

#include "platform/text/CString.h"

#include <functional>

enum class EBannerFetch { None, Running, Done, Failed };

class CBannerDownloads {
public:
    // The transfer itself: the whole body of a 200 reply from the address
    // into the file, or false (the file may then hold anything).
    using Fetcher = std::function<bool(const CString& address, const CString& file)>;

    // Queues the file name unless it is queued, running or already fetched
    // by this program. The folder must exist.
    static void Start(const CString& fileName, const CString& folder);
    static EBannerFetch State(const CString& fileName);
    // Forgets the failures, so a later search may try those names again.
    static void ForgetFailures();
    // Waits for the running and queued transfers (tests, and the end of the
    // program).
    static void WaitForAll();
    // The transfer the workers use; none is set until the program's network
    // layer provides one, and without one every fetch fails.
    static void SetFetcher(Fetcher fetcher);
};
