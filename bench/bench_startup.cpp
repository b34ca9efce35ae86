// What users feel of the shell: the start of a fresh install up to the
// title screen (offline, the country question answered at once), timed as
// a whole process from its start until the title screen shows, beside a
// minimal Qt program that opens one 780 x 560 window timed the same way;
// and switching between two screens on a plan of 500 guests (create, load,
// first paint, destroy the old one). Bars: the start at most 1.0 s, and its
// own work (up to the splash's last step, before the splash's progress tick
// shows the title screen) at most 3 x the minimal program's start; the
// switch a median of 50 ms.

#include "CBenchPlans.h"
#include "CBarReport.h"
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
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double START_BAR_MS = 1000.0;
constexpr double START_BAR_RATIO = 3.0;
constexpr double SWITCH_BAR_MS = 50.0;
constexpr const char* START_ONCE = "--start-once";

class CNoLauncher : public IProgramLauncher {
public:
    bool Start(const CString&) override { return false; }
};

// One start on fresh user folders, in a process of its own: says "shown" on
// the standard output once the title screen shows, then quits. False when
// the title screen did not show.
bool StartOnce()
{
    CWndDriver::EnsureApp();
    RegisterSubsystems();
    CTempFolder home;
    // Offline: the temporary folder points the site at a closed port.
    // The first start's tip of the day is answered at once: a notice that
    // waited for a click would hold the measurement open.
    SetNoticeHook([](const CNoticeRequest&) { return 0; });
    g_QuitRequested = false;
    CNoLauncher launcher;
    bool shown = false;
    frmSplash splash;
    splash.m_Launcher = &launcher;
    CWndDriver::WhenModalShown([&](CDialog&) {
        CWndDriver::WhenModalShown([](CDialog& chooser) { chooser.EndDialog(0); });
        bool ready = false;
        shown = CWndDriver::RunUntil(
            [&] {
                // The splash has done every step and waits for its progress
                // tick to show the title screen.
                if (!ready && splash.m_Progress == PROGRESS_DONE) {
                    ready = true;
                    std::printf("ready\n");
                    std::fflush(stdout);
                }
                frmBase* title = splash.m_Switcher.ScreenOf("TITLESCREEN");
                return title && title->IsWindowVisible();
            },
            10000);
        if (shown) {
            std::printf("shown\n");
            std::fflush(stdout);
        }
        g_QuitRequested = true;
    });
    splash.DoModal();
    return shown;
}

// The seconds from starting the program until it says the word ("ready"
// or "shown"); -1 when it ends without.
double SecondsToSaying(const std::string& command, const char* word)
{
    auto begin = std::chrono::steady_clock::now();
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        return -1;
    double seconds = -1;
    char line[512];
    while (std::fgets(line, sizeof line, output))
        if (std::strncmp(line, word, std::strlen(word)) == 0) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            break;
        }
    pclose(output); // waits for the program to quit
    return seconds;
}

void MeasureStarts(benchmark::State& state, const std::string& command, const char* word = "shown")
{
    for (auto _ : state) {
        double seconds = SecondsToSaying(command, word);
        if (seconds < 0) {
            state.SkipWithError("the window did not show");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_MinimalQtStart(benchmark::State& state)
{
    MeasureStarts(state, ORVANTA_MINIMAL_QT_WINDOW);
}

// This very program, started again to make one start.
std::string StartOnceCommand()
{
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    return "'" + self + "' " + START_ONCE;
}

void BM_StartToTitleScreen(benchmark::State& state)
{
    MeasureStarts(state, StartOnceCommand());
}

// The start's own work: up to the splash's last step. The title screen
// then comes on the splash's next half-second progress tick, a wait the
// minimal program has no counterpart of.
void BM_StartToSplashReady(benchmark::State& state)
{
    MeasureStarts(state, StartOnceCommand(), "ready");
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

TIMED_BENCHMARK(BM_MinimalQtStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
TIMED_BENCHMARK(BM_StartToTitleScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
TIMED_BENCHMARK(BM_StartToSplashReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
TIMED_BENCHMARK(BM_SwitchScreens)->Unit(benchmark::kMillisecond)->Repetitions(9);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], START_ONCE) == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return StartOnce() ? 0 : 1;
    }
    RegisterSubsystems(); // the real screens, as the planner has them
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("start to the title screen", "BM_StartToTitleScreen", START_BAR_MS);
    report.Against("start's own work, to the splash's last step", "BM_StartToSplashReady", "BM_MinimalQtStart",
                   "a minimal Qt program's start", START_BAR_MS, START_BAR_RATIO);
    report.Time("switching screens on 500 guests", "BM_SwitchScreens", SWITCH_BAR_MS);
    return report.Status();
}
