/*
 * Installs the program's per-user data: it makes the Database and BannerImages folders under the
 * install folder, copies in each shipped file that is not already there, and records the install
 * path in the registry. EnsureInstalled reads InstallPath, falls back to the default folder, runs
 * InstallInto, and writes the path together with the version only when none was recorded.
 */
#include "data/CInstaller.h"

#include "platform/files/CPaths.h"
#include "platform/files/CResourceFile.h"
#include "data/CProgramVersion.h"
#include "data/RegistryRoutines.h"

#include <iterator>

const char* const CInstaller::kShippedFiles[4] = {"Corvelle.mdb", "Accounts.mdb", "CurrentDB.txt",
                                                  "CurrentAccountsDB.txt"};

CString CInstaller::DefaultInstallFolder()
{
    return paths::Join(paths::UserDataFolder(), "Orvanta");
}

bool CInstaller::InstallInto(const CString& folder, int* copiedDatabases)
{
    if (copiedDatabases)
        *copiedDatabases = 0;
    CString database = paths::Join(folder, "Database");
    if (!paths::MakeFolders(database) || !paths::MakeFolders(paths::Join(folder, "BannerImages")))
        return false;
    for (std::size_t i = 0; i < std::size(kShippedFiles); ++i) {
        const char* name = kShippedFiles[i];
        CString target = paths::Join(database, name);
        if (paths::FileExists(target))
            continue;
        if (!resources::CopyTo(name, target))
            return false;
        // Only the first two entries are databases; when both are copied the count reaches 2,
        // which EnsureInstalled reports as databasesShipped.
        if (copiedDatabases && i < 2) // the plan and the accounts file
            ++*copiedDatabases;
    }
    return true;
}

CString CInstaller::InstallFolder()
{
    CString folder;
    RegReadString(kProgramKey, "InstallPath", &folder);
    return folder.IsEmpty() ? DefaultInstallFolder() : folder;
}

CString CInstaller::EnsureInstalled(bool* planReinstalled, bool* databasesShipped)
{
    if (databasesShipped)
        *databasesShipped = false;
    CString folder;
    RegReadString(kProgramKey, "InstallPath", &folder);
    bool known = !folder.IsEmpty();
    if (!known)
        folder = DefaultInstallFolder();
    CString plan = paths::Join(paths::Join(folder, "Database"), kShippedFiles[0]);
    // Only a recorded install can have lost its plan; on a first start a missing plan is expected,
    // so it is not reported.
    bool planMissing = known && !paths::FileExists(plan);
    int copiedDatabases = 0;
    // A failed copy returns empty before the registry is written, so the next start tries the
    // whole install again.
    if (!InstallInto(folder, &copiedDatabases))
        return CString();
    if (planReinstalled)
        *planReinstalled = planMissing;
    // The version goes with the install path, in the same write: a first
    // start records it at no cost of its own.
    if (!known) {
        CStringArray names, values;
        names.Add("InstallPath"), values.Add(folder);
        names.Add("Version"), values.Add(CProgramVersion::Text());
        if (RegWriteStrings(kProgramKey, names, values) != kRegOk)
            return CString();
    }
    if (databasesShipped)
        *databasesShipped = copiedDatabases == 2;
    return folder;
}
