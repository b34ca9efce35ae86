/*
 * Defines the navigation globals in their start state: no request, no history entry and no screen
 * on display.
 */
#include "framework/CNavigationState.h"

CString g_RequestedScreen;
CString g_RequestedSubKey;
CString g_CurrentScreen;
bool g_QuitRequested = false;
CString g_HistoryKeys[HISTORY_SIZE];
CString g_HistorySubKeys[HISTORY_SIZE];
int g_HistoryTop = -1;
int g_HistoryEnd = 0;
bool g_NavigatingHistory = false;
