#pragma once
// libcurl, opened when the first request needs it rather than when the
// program starts: the library and the many it brings cost a start tens of
// milliseconds before its first line runs. Prepare() opens it on a thread
// of its own while the caller works on.

#include <curl/curl.h>

struct CCurlLibrary {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    // The opened and initialised library; null when it cannot be opened
    // (every request then fails as one that could not be made).
    static const CCurlLibrary* Get();
    // Starts opening the library on a thread of its own; the process waits
    // for that thread before it ends.
    static void Prepare();
    // Waits for the thread Prepare started, if any. Loading the library
    // reads the environment, which must not meet a change to the
    // environment on another thread (glibc's getenv and setenv do not mix).
    static void FinishPreparing();
};
