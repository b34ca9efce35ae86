/*
 * Defines start-up's shared values, all cleared at the start: no download ended, zero percent,
 * date unknown.
 */
#include "shell/CStartupState.h"

bool g_FirstStartToday = false;
std::atomic<bool> g_DownloadDone{false};
std::atomic<int> g_DownloadPercent{0};
int g_LastUpdateYear = 0;
int g_LastUpdateMonth = 0;
int g_LastUpdateDay = 0;
bool g_TestMode = false;
bool g_BetaDownload = false;
