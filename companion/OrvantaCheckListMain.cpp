/*
 * Starts the write log, then runs the reminder companion's one window.
 */
#include "companion/CReminderApp.h"
#include "data/WriteLog.h"

int main(int argc, char** argv)
{
    StartWriteLogFromEnvironment();
    CReminderApp app(argc, argv);
    app.InitInstance();
    return 0;
}
