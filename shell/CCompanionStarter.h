#pragma once
// The reminder companion runs beside the planner. A running companion holds
// a named lock; the planner starts it, from the folder of its own program,
// only when no companion holds that lock.

#include "data/CompanionName.h"
#include "data/CProgramLauncher.h"

#include "platform/text/CString.h"

class CCompanionStarter {
public:
    // True when the companion was started now. Nothing is started while a
    // companion runs, or when the program is not in the folder.
    static bool StartIfNotRunning(IProgramLauncher& launcher, const CString& folder);
};
