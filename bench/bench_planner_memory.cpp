// The planner's memory on a plan of 500 guests in 100 families: the real
// program under a virtual X server, the title screen and then the guest
// list open. Bar: at most 120 MB resident.

#include "CBenchPlans.h"
#include "CMedianReporter.h"
#include "CProcessUsage.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CDesktop.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr double RSS_BAR_MB = 120.0;

double g_RssMb = -1;

void BM_PlannerMemory(benchmark::State& state)
{
    CTestInstall install;
    FillGuestsInFamilies(100, 5);
    for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                            "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"})
        ExecuteSql(g_MainConnection, sql);
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    CDesktopSession session;
    std::string missing = session.Start();
    if (!missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    const CDesktop& desktop = session.Desktop();
    for (auto _ : state) {
        CChildProcess planner;
        if (!desktop.StartProgram(planner, ORVANTA_PLANNER)) {
            state.SkipWithError("the planner did not start");
            return;
        }
        std::string title = desktop.WaitForWindow("Orvanta: Welcome");
        if (title.empty()) {
            state.SkipWithError("the title screen did not show");
            return;
        }
        desktop.ClosePopupsOver(title);
        desktop.Click(title, 178, 305); // the guest-list disc
        std::string list = desktop.WaitForWindow("Orvanta: Guest List");
        std::string offer = desktop.WaitForWindow("Tutorial");
        if (list.empty() || offer.empty()) {
            state.SkipWithError("the guest list did not show");
            return;
        }
        desktop.Click(offer, 78 + 26, 128 + 11); // "Later"
        std::this_thread::sleep_for(std::chrono::seconds(1));
        g_RssMb = ResidentMb(planner.Pid());
        state.SetIterationTime(g_RssMb / 1000.0);
        planner.Kill();
    }
    state.counters["rss_mb"] = g_RssMb;
}

BENCHMARK(BM_PlannerMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    RunBenchmarks(argc, argv);
    if (g_RssMb < 0) {
        std::printf("planner resident memory with 500 guests: not measured; bar %.0f MB: MISSED\n", RSS_BAR_MB);
        return BenchmarksFiltered() ? 0 : 1;
    }
    const bool met = g_RssMb <= RSS_BAR_MB;
    std::printf("planner resident memory with 500 guests, guest list open: %.1f MB; bar %.0f MB: %s\n", g_RssMb,
                RSS_BAR_MB, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
