/*
 * Hands the path to the shell's program starter and passes back whether it started.
 */
#include "data/CProgramLauncher.h"

#include "platform/shell/ShellRoutines.h"

bool CProgramLauncher::Start(const CString& path)
{
    return shell::StartProgram(path);
}
