/*
 * Installs the planner for the current user, then tries to open both databases from the install
 * folder's Database subfolder. Each opened path goes to standard output and each failure to
 * standard error.
 */
#include "shell/CPlannerConsole.h"

#include "platform/files/CPaths.h"
#include "shell/data/CInstaller.h"
#include "shell/data/DatabaseRoutines.h"

#include <cstdio>

int CPlannerConsole::Run()
{
    CString install = CInstaller::EnsureInstalled();
    // An empty install path means installation failed, and nothing is opened.
    if (install.IsEmpty()) {
        std::fprintf(stderr, "Orvanta could not be installed for this user.\n");
        return 1;
    }
    std::printf("Install folder: %s\n", install.ToUtf8().c_str());
    struct {
        CDbConnection* connection;
        const char* file;
    } databases[] = {{&g_MainConnection, "Corvelle.mdb"}, {&g_AccountsConnection, "Accounts.mdb"}};
    int failures = 0;
    for (auto& db : databases) {
        CString path = paths::Join(paths::Join(install, "Database"), db.file);
        // A failed open is counted rather than ending the loop, so the other database is still
        // tried; any failure gives exit code 1.
        try {
            db.connection->Open(path.ToUtf8());
            std::printf("Opened %s\n", path.ToUtf8().c_str());
        } catch (const CDbError& e) {
            std::fprintf(stderr, "Could not open %s: %s\n", path.ToUtf8().c_str(), e.what());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
