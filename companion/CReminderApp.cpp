#include "companion/CReminderApp.h"

#include "companion/frmReminder.h"
#include "data/CompanionName.h"

CReminderApp::CReminderApp(int& argc, char** argv) : CWinApp(argc, argv), m_RunningLock(kCompanionName) {}

BOOL CReminderApp::InitInstance()
{
    // A second companion started by hand runs all the same; only the first
    // holds the lock.
    m_RunningLock.Acquire();
    frmReminder reminder;
    reminder.DoModal();
    return FALSE;
}
