#pragma once
// The planner's application object: it places the screen area in the middle
// of the desktop and runs the main window as the one modal loop of the
// program, which ends when that loop ends.

#include "platform/ui/CWinApp.h"
#include "platform/types/WinTypes.h"

class CPlannerApp : public CWinApp {
public:
    CPlannerApp(int& argc, char** argv);

    // Runs the program; returns FALSE, as there is no message loop after it.
    BOOL InitInstance();
};
