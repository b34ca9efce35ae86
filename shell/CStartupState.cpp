#include "shell/CStartupState.h"

bool g_FirstStartToday = false;
bool g_DownloadDone = false;
int g_LastUpdateYear = 0;
int g_LastUpdateMonth = 0;
int g_LastUpdateDay = 0;
bool g_TestMode = false;
bool g_BetaDownload = false;
