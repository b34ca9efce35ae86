#pragma once
// Start of the planner before the window layer: install, open both
// databases, say what was opened.

class CPlannerConsole {
public:
    static int Run();
};
