#pragma once
// The companion's application object: it holds the companion's named lock
// for the whole run, which is how the planner knows that it runs, and runs
// the reminder window as the program's one modal loop.

#include "platform/shell/CNamedLock.h"
#include "platform/types/WinTypes.h"
#include "platform/ui/CWinApp.h"

class CReminderApp : public CWinApp {
public:
    CReminderApp(int& argc, char** argv);

    // Runs the program; FALSE, as there is no message loop after it.
    BOOL InitInstance();

private:
    CNamedLock m_RunningLock;
};
