/*
 * Starts the write log, makes the planner app, and registers every subsystem's screens before
 * InitInstance runs the main window.
 */
#include "app/RegisterSubsystems.h"
#include "shell/CPlannerApp.h"
#include "data/WriteLog.h"

int main(int argc, char** argv)
{
    StartWriteLogFromEnvironment();
    CPlannerApp app(argc, argv);
    RegisterSubsystems();
    app.InitInstance();
    return 0;
}
