#pragma once
// What start-up learns for the rest of the program run.

#include "framework/SharedCountry.h" // g_Country, which start-up reads

#include <atomic>

extern bool g_FirstStartToday;  // the first start of the planner today
// The setup download: written by its worker thread, read by the window.
extern std::atomic<bool> g_DownloadDone; // the setup download has ended
extern std::atomic<int> g_DownloadPercent;
extern int g_LastUpdateYear;    // date of the last download; 0 when unknown
extern int g_LastUpdateMonth;
extern int g_LastUpdateDay;
// Test and beta modes have no switch for the user: clear in ordinary use.
extern bool g_TestMode;         // the site is asked as its fixed test user
extern bool g_BetaDownload;     // the updater fetches the beta setup program
