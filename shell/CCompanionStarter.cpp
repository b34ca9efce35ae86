/*
 * Starts the companion program from the given folder, but only when no other process holds its
 * named lock and the program file exists there.
 */
#include "shell/CCompanionStarter.h"

#include "platform/files/CPaths.h"
#include "platform/shell/CNamedLock.h"

bool CCompanionStarter::StartIfNotRunning(IProgramLauncher& launcher, const CString& folder)
{
    if (CNamedLock::IsHeldByAnother(kCompanionName))
        return false;
    CString program = paths::Join(folder, kCompanionName);
    if (!paths::FileExists(program))
        return false;
    return launcher.Start(program);
}
