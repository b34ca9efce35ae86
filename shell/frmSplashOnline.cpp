// The start-up online update. The online subsystem registers the real
// steps; without them every web step fails at once, as when offline, and
// still advances, so the splash keeps its progress contract.

#include "shell/frmSplash.h"

#include "shell/CSplashOnline.h"
#include "data/CUpdateCheck.h"

void frmSplash::RunOnlineUpdateStep()
{
    m_AdRecordsRead = 0;
    if (SplashOnline().m_RunStep) {
        SplashOnline().m_RunStep(*this);
        Invalidate(FALSE);
        return;
    }
    switch (m_UpdateStep) {
    case 1: // usage report
    case 2: // supplier adverts
        RaiseProgress(3);
        m_UpdateStep = 3;
        break;
    case 3: // geography
        RaiseProgress(5);
        m_UpdateStep = 4;
        break;
    case 4: // latest version: unknown
        g_LatestVersion = 0;
        RaiseProgress(7);
        m_UpdateStep = 5;
        break;
    case 5: // feature adverts, download dates
        m_UpdateStep = 6;
        break;
    case 7:
        m_Progress = PROGRESS_DONE;
        break;
    default:
        break;
    }
    Invalidate(FALSE);
}

void frmSplash::GenerateUniqueName()
{
    if (SplashOnline().m_GenerateUniqueName)
        SplashOnline().m_GenerateUniqueName();
}
