#pragma once
// Requests to web sites: a page read in pieces, a form post, a file fetch.
// Only http and https addresses are requested; every request bypasses
// caches and is bounded by the limits of CNetLimits.

#include "platform/net/CHttpFile.h"
#include "platform/net/CInternetException.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

// How a file fetch ended.
enum class EFetchResult { Done, NotFetched /* bad address, refused, error page */, Failed /* cut, too large */, Cancelled };

class CInternetSession {
public:
    using Progress = std::function<void(std::int64_t received, std::int64_t expected)>;

    // The reply stream; no stream for an address that is not http or https;
    // throws CInternetException when the request cannot be made.
    std::unique_ptr<CHttpFile> OpenURL(const CString& url);

    // A form post ("application/x-www-form-urlencoded" body as given); no
    // redirect is followed; the reply as OpenURL gives it.
    std::unique_ptr<CHttpFile> PostForm(const CString& url, const std::string& body);

    // Copies the address into the file: the bytes go to a temporary file
    // beside it, renamed over it only after a complete reply with status
    // 200. maxBytes above 0 caps the size. progress runs on the worker
    // thread; cancel may be set from any thread.
    static EFetchResult DownloadToFile(const CString& url, const CString& path, std::int64_t maxBytes = 0,
                                       const std::atomic<bool>* cancel = nullptr, Progress progress = {});

    void Close() {}

    // Opens the network library on a thread of its own, so that the first
    // request made later does not wait for it; FinishPreparing waits for
    // that thread (see CCurlLibrary).
    static void Prepare();
    static void FinishPreparing();
};

namespace net {
// Whether the address is one this layer requests: http or https.
bool IsWebAddress(const CString& url);
// Percent-encodes text for a query or form body: its Windows-1252 bytes
// (see EncodeWindows1252), letters, digits and "-_.~" as they are.
CString PercentEncode(const CString& text);
} // namespace net
