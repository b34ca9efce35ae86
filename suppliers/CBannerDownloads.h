#pragma once
// Fetches advert banners in the background from the maker's uploads
// folder. Each file name is fetched by at most one worker at a time, and at
// most four workers run; the banner gets its name only after a complete
// 200 reply whose bytes are a picture, so the screen never takes a
// half-written or wrong file. Workers share nothing with the screen but the
// banner folder and the state of each name, which the screen polls.

#include "platform/text/CString.h"

enum class EBannerFetch { None, Running, Done, Failed };

class CBannerDownloads {
public:
    // Queues the plain file name unless it is queued, running or already
    // fetched by this program.
    static void Start(const CString& fileName);
    static EBannerFetch State(const CString& fileName);
    // Forgets the failures, so a later search may try those names again.
    static void ForgetFailures();
    // Waits for the running and queued transfers (tests, and the end of the
    // program).
    static void WaitForAll();
};
