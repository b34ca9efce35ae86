#pragma once
// The back-and-forward history of screens and the request protocol. Forms
// ask for a screen through RequestScreen; the caption buttons Back and
// Forward walk the history; the main window's switcher records each request
// it acts on. The state lives in the navigation globals.

#include "platform/text/CString.h"

constexpr int HISTORY_LIVE_ENTRIES = 49; // the oldest entry goes when a fiftieth arrives

class CScreenHistory {
public:
    // Empty history, nothing being walked: before the first screen.
    static void ResetHistory();
    // Records a request with the current sub-key; drops the forward part
    // and, when full, the oldest entry.
    static void PushHistory(const CString& key);
    static void DropOldestHistory();

    static bool CanGoBack();
    static bool CanGoForward();
    // Request the previous or next screen of the history without recording
    // it again; false (and nothing changes) at either end.
    static bool GoBack();
    static bool GoForward();

    // The request protocol of every form: name the screen being left, then
    // the one wanted; the switch happens on the switcher's next tick.
    static void RequestScreen(const CString& fromKey, const CString& toKey);
    static void RequestScreen(const CString& fromKey, const CString& toKey, const CString& subKey);

private:
    static void WalkTo(int entry);
};
