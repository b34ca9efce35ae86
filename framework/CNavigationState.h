#pragma once
// Where the user is and where they want to go: the screen requests and the
// back-and-forward history. The screen switcher of the main window acts on
// them; forms only write requests and walk the history.

#include "platform/text/CString.h"

constexpr int HISTORY_SIZE = 50;

extern CString g_RequestedScreen;  // key of the screen wanted next; empty when none
extern CString g_RequestedSubKey;  // argument of the request; the switcher never clears it
extern CString g_CurrentScreen;    // key of the screen being left
extern bool g_QuitRequested;       // the program is to end
extern CString g_HistoryKeys[HISTORY_SIZE];
extern CString g_HistorySubKeys[HISTORY_SIZE];
extern int g_HistoryTop;           // entry of the screen on display; -1 before the first screen
extern int g_HistoryEnd;           // one past the newest entry; 0 before the first screen
extern bool g_NavigatingHistory;   // Back or Forward made the pending request
