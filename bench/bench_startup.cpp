// What users feel of the shell: the start of a fresh install up to the
// title screen (offline, the country question answered at once), and
// switching between two screens on a plan of 500 guests (create, load,
// first paint, destroy the old one). Bars: 1.0 s and a median of 50 ms.

#include "CBenchPlans.h"
#include "CMedianReporter.h"
#include "app/RegisterSubsystems.h"
#include "framework/CNavigationState.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "data/DatabaseRoutines.h"
#include "shell/frmSplash.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double START_BAR_SECONDS = 1.0;
constexpr double SWITCH_BAR_MS = 50.0;

class CNoLauncher : public IProgramLauncher {
public:
    bool Start(const CString&) override { return false; }
};

// One start on fresh user folders; the seconds until the title screen shows.
double TimeOneStart()
{
    CTempFolder home;
    // Offline: the temporary folder points the site at a closed port.
    // The first start's tip of the day is answered at once: a notice that
    // waited for a click would hold the measurement open.
    SetNoticeHook([](const CNoticeRequest&) { return 0; });
    g_QuitRequested = false;
    CNoLauncher launcher;
    auto begin = std::chrono::steady_clock::now();
    double seconds = -1;
    {
        frmSplash splash;
        splash.m_Launcher = &launcher;
        CWndDriver::WhenModalShown([&](CDialog&) {
            CWndDriver::WhenModalShown([](CDialog& chooser) { chooser.EndDialog(0); });
            bool shown = CWndDriver::RunUntil(
                [&] {
                    frmBase* title = splash.m_Switcher.ScreenOf("TITLESCREEN");
                    return title && title->IsWindowVisible();
                },
                10000);
            if (shown)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            g_QuitRequested = true;
        });
        splash.DoModal();
    }
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    SetNoticeHook({});
    return seconds;
}

void BM_StartToTitleScreen(benchmark::State& state)
{
    CWndDriver::EnsureApp();
    for (auto _ : state) {
        double seconds = TimeOneStart();
        if (seconds < 0) {
            state.SkipWithError("the title screen did not show");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_SwitchScreens(benchmark::State& state)
{
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    CTestInstall install;
    FillGuestsInFamilies(100, 5); // 500 guests
    CScreenHistory::ResetHistory();
    g_QuitRequested = false;
    CDialog mainWindow(IDD_FORM);
    mainWindow.Create(IDD_FORM);
    CScreenSwitcher switcher(mainWindow);
    CScreenHistory::RequestScreen("", "COSTS");
    switcher.OnTick();
    CString shown = "COSTS";
    for (auto _ : state) {
        CString next = shown == "COSTS" ? "GUESTLIST" : "COSTS";
        CScreenHistory::RequestScreen(shown, next);
        switcher.OnTick();
        // The new screen's first paint comes from the window system.
        frmBase* screen = switcher.ScreenOf(next);
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!screen->m_QuitPollStarted && std::chrono::steady_clock::now() < limit)
            CWndDriver::ProcessEvents();
        if (!screen->m_QuitPollStarted) {
            state.SkipWithError("the new screen did not paint");
            break;
        }
        shown = next;
    }
}

BENCHMARK(BM_StartToTitleScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SwitchScreens)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    RegisterSubsystems(); // the real screens, as the planner has them
    std::map<std::string, double> medians = RunBenchmarks(argc, argv);

    auto report = [&](const char* name, const char* what, double bar) {
        auto found = medians.find(name);
        if (found == medians.end())
            return;
        std::printf("%s: median %.1f ms; bar %.0f ms: %s\n", what, found->second, bar,
                    found->second <= bar ? "met" : "MISSED");
    };
    report("BM_StartToTitleScreen", "start to the title screen", START_BAR_SECONDS * 1000);
    report("BM_SwitchScreens", "switching screens on 500 guests", SWITCH_BAR_MS);
    return 0;
}
