#include "online/CSplashSteps.h"

#include "online/CSplashDownloads.h"
#include "shell/CStartupState.h"
#include "shell/frmSplash.h"
#include "data/CUpdateCheck.h"
#include "data/DatabaseRoutines.h"
#include "plan/online/CDownloadStore.h"

namespace {

// Each download is guarded on its own: what escapes is swallowed and the
// sequence goes on. The answer is whether its reply was read to its end.
template <typename Download>
bool Guarded(Download download)
{
    try {
        return download();
    } catch (...) {
        return false;
    }
}

// The dates move on only after complete downloads, so a cut, stalled,
// refused or skipped download is asked for again at the next start.
void StoreDownloadDates(frmSplash& splash)
{
    if (splash.m_ServerYear <= 0)
        return;
    CDownloadStore::StoreDownloadDates(splash.m_ServerYear, splash.m_ServerMonth, splash.m_ServerDay,
                                       splash.m_GeographyRead, splash.m_SupplierAdsRead && splash.m_FeatureAdsRead);
}

void Repaint(frmSplash& splash)
{
    splash.Invalidate(FALSE);
}

} // namespace

void RunSplashStep(frmSplash& splash)
{
    CSplashDownloads downloads(splash);
    const bool firstRun = splash.m_TitleScreenEntered == FIRST_RUN;
    switch (splash.m_UpdateStep) {
    case 1:
        splash.m_GeographyRead = false;
        splash.m_SupplierAdsRead = false;
        splash.m_FeatureAdsRead = false;
        if (splash.m_OnlineUpdate && !g_TestMode)
            Guarded([&] {
                ReportInstallAndStats(splash);
                return true;
            });
        splash.m_Progress = 2;
        Repaint(splash);
        splash.m_UpdateStep = 2;
        [[fallthrough]];
    case 2:
        if (splash.m_OnlineUpdate && !g_TestMode)
            splash.m_SupplierAdsRead = Guarded([&] { return downloads.UpdateSupplierAds(); });
        splash.m_Progress = 3;
        splash.m_UpdateStep = 3;
        break;
    case 3:
        if (splash.m_OnlineUpdate || firstRun)
            splash.m_GeographyRead = Guarded([&] { return downloads.UpdateGeography(); });
        splash.m_Progress = 5;
        splash.m_UpdateStep = 4;
        break;
    case 4:
        FetchLatestVersion();
        splash.m_Progress = 7;
        splash.m_UpdateStep = 5;
        break;
    case 5:
        if (splash.m_OnlineUpdate || firstRun) {
            try {
                splash.m_FeatureAdsRead = downloads.UpdateFeatureAds();
                StoreDownloadDates(splash);
            } catch (...) {
                // A failed feature-advert download keeps both dates.
            }
        }
        splash.m_UpdateStep = 6;
        break;
    case 7:
        splash.m_Progress = PROGRESS_DONE;
        break;
    default:
        break;
    }
    Repaint(splash);
}
