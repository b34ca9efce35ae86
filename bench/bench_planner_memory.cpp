// The planner's memory, the real program under a virtual X server: on a
// plan of 500 guests in 100 families, the title screen and then the guest
// list open (bar: at most 120 MB resident); and with 125,000 adverts in
// the supplier directory, all of them found by one search (bar: at most
// 150 MB resident, the most seen from the search until its results have
// been shown for three seconds).

#include "CBenchAdverts.h"
#include "CBenchPlans.h"
#include "CMedianReporter.h"
#include "CProcessUsage.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CDesktop.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr double RSS_BAR_MB = 120.0;
constexpr double ADVERTS_RSS_BAR_MB = 150.0;
constexpr int ADVERTS = 125000;

double g_RssMb = -1;
double g_AdvertsRssMb = -1;

// The plan set to open on the title screen, and the bench's connections
// closed so that the planner has the files to itself.
void HandOverPlan()
{
    for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                            "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"})
        ExecuteSql(g_MainConnection, sql);
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();
}

// The desktop once it runs; null when the bench was stopped with an error.
const CDesktop* StartDesktop(benchmark::State& state, CDesktopSession& session)
{
    const std::string missing = session.Start();
    if (missing.empty())
        return &session.Desktop();
    state.SkipWithError(missing.c_str());
    return nullptr;
}

// The planner started and its title screen shown with nothing over it: its
// window, or empty when the bench was stopped with an error.
std::string StartAtTitle(benchmark::State& state, const CDesktop& desktop, CChildProcess& planner)
{
    if (!desktop.StartProgram(planner, ORVANTA_PLANNER)) {
        state.SkipWithError("the planner did not start");
        return std::string();
    }
    const std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    if (title.empty()) {
        state.SkipWithError("the title screen did not show");
        return std::string();
    }
    desktop.ClosePopupsOver(title);
    return title;
}

void BM_PlannerMemory(benchmark::State& state)
{
    CTestInstall install;
    FillGuestsInFamilies(100, 5);
    HandOverPlan();
    CDesktopSession session;
    const CDesktop* desktop = StartDesktop(state, session);
    if (!desktop)
        return;
    for (auto _ : state) {
        CChildProcess planner;
        const std::string title = StartAtTitle(state, *desktop, planner);
        if (title.empty())
            return;
        desktop->Click(title, 178, 305); // the guest-list disc
        std::string list = desktop->WaitForWindow("Orvanta: Guest List");
        std::string offer = desktop->WaitForWindow("Tutorial");
        if (list.empty() || offer.empty()) {
            state.SkipWithError("the guest list did not show");
            return;
        }
        desktop->Click(offer, 78 + 26, 128 + 11); // "Later"
        std::this_thread::sleep_for(std::chrono::seconds(1));
        g_RssMb = ResidentMb(planner.Pid());
        state.SetIterationTime(g_RssMb / 1000.0);
        planner.Kill();
    }
    state.counters["rss_mb"] = g_RssMb;
}

// The search's cards, pale blue under their titles.
bool ResultsShown(const CDesktop& desktop, const std::string& directory)
{
    const CWndImage image = desktop.Grab(directory);
    return image.Width() > 0 && image.CountColour(CRect(30, 130, 500, 532), RGB(195, 215, 241)) > 5000;
}

void BM_PlannerMemoryWithAdverts(benchmark::State& state)
{
    CTestInstall install;
    PrepareBenchDirectory();
    FillBenchAdverts(ADVERTS, 0);
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='3' WHERE FormName='Advertising'");
    HandOverPlan();
    CDesktopSession session;
    const CDesktop* started = StartDesktop(state, session);
    if (!started)
        return;
    const CDesktop& desktop = *started;
    for (auto _ : state) {
        CChildProcess planner;
        const std::string title = StartAtTitle(state, desktop, planner);
        if (title.empty())
            return;
        desktop.Click(title, 648, 318); // "Find a supplier"
        const std::string chooser = desktop.WaitForWindow("Find A Supplier");
        if (chooser.empty()) {
            state.SkipWithError("the supplier chooser did not show");
            return;
        }
        desktop.Click(chooser, 120, 105);
        desktop.Type("Florist");
        desktop.Click(chooser, 332, 133); // Go
        const std::string directory = desktop.WaitForWindow("Orvanta");
        if (directory.empty()) {
            state.SkipWithError("the supplier directory did not show");
            return;
        }
        desktop.ClosePopupsOver(directory);
        desktop.Click(directory, 345 + 30, 83); // Search, beside the country (Britain has no regions)
        double most = 0;
        auto sample = [&] {
            most = std::max(most, ResidentMb(planner.Pid()));
            return false;
        };
        const bool shown = WaitUntil([&] { return sample() || ResultsShown(desktop, directory); }, 300000);
        if (!shown) {
            state.SkipWithError("the search's results did not show");
            return;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end) {
            sample();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        g_AdvertsRssMb = most;
        state.SetIterationTime(most / 1000.0);
        planner.Kill();
    }
    state.counters["rss_mb"] = g_AdvertsRssMb;
}

BENCHMARK(BM_PlannerMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlannerMemoryWithAdverts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// One line per figure against its bar; false when it was MISSED (or, unless
// the command line chose some benchmarks only, not measured).
bool Line(const char* what, double mb, double barMb)
{
    if (mb < 0) {
        if (BenchmarksFiltered())
            return true;
        std::printf("%s: not measured; bar %.0f MB: MISSED\n", what, barMb);
        return false;
    }
    const bool met = mb <= barMb;
    std::printf("%s: %.1f MB; bar %.0f MB: %s\n", what, mb, barMb, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    RunBenchmarks(argc, argv);
    bool met = Line("planner resident memory with 500 guests, guest list open", g_RssMb, RSS_BAR_MB);
    met &= Line("planner resident memory with 125,000 adverts searched", g_AdvertsRssMb, ADVERTS_RSS_BAR_MB);
    std::fflush(stdout);
    return met ? 0 : 1;
}
