#pragma once
// Whether the web site knows a newer version than the one installed.

#include "platform/text/CString.h"

// The newest version, learned from the web site at start-up; 0 when it
// could not be read. Nothing changes it afterwards.
extern float g_LatestVersion;
// The title screen's update check has run in this program run.
extern bool g_UpdateOffered;

class CUpdateCheck {
public:
    // The leading decimal number of a version text in single precision;
    // 0 for an empty or unreadable text.
    static float VersionFromText(const CString& text);
    // The registry value "Version"; 0 when it is missing.
    static float InstalledVersion();
    // Equal versions are no update.
    static bool IsNewer(float latest, float installed) { return latest > installed; }
    static bool UpdateAvailable() { return IsNewer(g_LatestVersion, InstalledVersion()); }
};
