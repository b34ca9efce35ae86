#pragma once
// The planner installs itself for the user on first start: the per-user
// install folder with the shipped databases and definition files, the
// banner folder, and the registry value "InstallPath". An existing plan is
// never overwritten.

#include "platform/text/CString.h"

class CInstaller {
public:
    // The files copied into "<install>/Database".
    static const char* const kShippedFiles[4];

    static CString DefaultInstallFolder();
    // The folder "InstallPath" names, or the default one when it is missing.
    static CString InstallFolder();
    // Returns the install folder, installing first when "InstallPath" is
    // missing or its folder lacks shipped files. Empty when it failed.
    // planReinstalled, when given, tells whether the plan of a known install
    // was missing and has been installed again from the shipped plan;
    // databasesShipped whether this call put both databases in place as
    // they were shipped (neither was there before).
    static CString EnsureInstalled(bool* planReinstalled = nullptr, bool* databasesShipped = nullptr);
    // Installs into a given folder; copies only files that are missing.
    // copiedDatabases, when given, counts the databases among the copies.
    static bool InstallInto(const CString& folder, int* copiedDatabases = nullptr);
};
