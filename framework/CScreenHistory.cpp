/*
 * Implements the screen history as a bounded array of screen keys with matching sub-keys in the
 * navigation globals. g_HistoryTop is the current entry and g_HistoryEnd is one past the last
 * recorded entry. Back and forward move only the top and set up a request, while PushHistory
 * truncates the forward part and appends.
 */
#include "framework/CScreenHistory.h"

#include "framework/CNavigationState.h"

// Entry HISTORY_LIVE_ENTRIES is written by PushHistory before the shift, so the array needs one
// slot beyond the live entries.
static_assert(HISTORY_LIVE_ENTRIES + 1 == HISTORY_SIZE, "one spare entry while the oldest is dropped");

void CScreenHistory::ResetHistory()
{
    g_NavigatingHistory = false;
    g_HistoryEnd = 0;
    g_HistoryTop = -1;
}

void CScreenHistory::PushHistory(const CString& key)
{
    ++g_HistoryTop;
    g_HistoryKeys[g_HistoryTop] = key;
    g_HistorySubKeys[g_HistoryTop] = g_RequestedSubKey;
    // Example: with 49 entries (top 48), a push writes slot 49, shifts slots 1 to 49 down by one,
    // and leaves top at 48 and end at 49.
    if (g_HistoryTop == HISTORY_LIVE_ENTRIES) {
        DropOldestHistory();
        g_HistoryTop = HISTORY_LIVE_ENTRIES - 1;
    }
    // Setting the end right after the new top discards any forward entries.
    g_HistoryEnd = g_HistoryTop + 1;
}

void CScreenHistory::DropOldestHistory()
{
    for (int i = 0; i < HISTORY_LIVE_ENTRIES; ++i) {
        g_HistoryKeys[i] = g_HistoryKeys[i + 1];
        g_HistorySubKeys[i] = g_HistorySubKeys[i + 1];
    }
}

bool CScreenHistory::CanGoBack()
{
    return g_HistoryTop > 0;
}

bool CScreenHistory::CanGoForward()
{
    return g_HistoryTop < g_HistoryEnd - 1;
}

bool CScreenHistory::GoBack()
{
    if (!CanGoBack())
        return false;
    WalkTo(g_HistoryTop - 1);
    return true;
}

bool CScreenHistory::GoForward()
{
    if (!CanGoForward())
        return false;
    WalkTo(g_HistoryTop + 1);
    return true;
}

void CScreenHistory::WalkTo(int entry)
{
    // Names the entry being left as the current screen and marks the request as a history walk.
    g_NavigatingHistory = true;
    g_RequestedScreen = g_HistoryKeys[entry];
    g_CurrentScreen = g_HistoryKeys[g_HistoryTop];
    g_RequestedSubKey = g_HistorySubKeys[entry];
    g_HistoryTop = entry;
}

void CScreenHistory::RequestScreen(const CString& fromKey, const CString& toKey)
{
    g_CurrentScreen = fromKey;
    g_RequestedScreen = toKey;
}

void CScreenHistory::RequestScreen(const CString& fromKey, const CString& toKey, const CString& subKey)
{
    g_RequestedSubKey = subKey;
    RequestScreen(fromKey, toKey);
}
