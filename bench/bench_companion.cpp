// The reminder companion at rest: the real program under a virtual X server
// on a plan of 1,000 check-list items, idle after its first paint. Bars:
// at most 60 MB resident, and no CPU time over 10 s of idling.

#include "CMedianReporter.h"
#include "CProcessUsage.h"
#include "data/CDateUtil.h"
#include "data/CompanionName.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CDesktop.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// At most 60 MB of resident memory, checked against the single reading taken after the idle wait.
constexpr double RSS_BAR_MB = 60.0;
// The CPU bar is zero, so the bar is met only if the companion's CPU time does not grow at all
// over the idle interval.
constexpr double IDLE_CPU_BAR_MS = 0.0;
constexpr int IDLE_SECONDS = 10;

// -1 marks "not measured". main tests g_RssMb below zero to tell that the bench was skipped or
// never ran.
double g_RssMb = -1;
double g_IdleCpuMs = -1;

// 1,000 items, one in ten due within its reminder.
void FillCheckList()
{
    CDate today = CDateUtil::TodayUtc();
    CDbTransaction transaction(g_MainConnection);
    for (int i = 0; i < 1000; ++i) {
        // Every tenth item is due in i % 7 days, so within the 7-day first reminder: i = 0 is due
        // today, i = 10 in 3 days, i = 20 in 6 days. Every other item is due in 30 + i days,
        // beyond all three reminders.
        CDate due = CDateUtil::AddDays(today, i % 10 == 0 ? i % 7 : 30 + i);
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueYear, DateDueMonth, "
                                      "DateDueDay, Reminder1, Reminder2, Reminder3) VALUES ('Task %i', "
                                      "'What to do for task %i, in a sentence or two.', %i, %i, %i, 7, 2, 0)",
                                      i, i, due.year, due.month, due.day));
    }
    transaction.Commit();
}

void BM_CompanionIdle(benchmark::State& state)
{
    // A non-empty result names the desktop tools that are missing, and the bench is skipped with
    // that text instead of failing later.
    std::string missing = MissingDesktopTools();
    if (!missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    CTestInstall install;
    FillCheckList();
    CChildProcess server;
    // An empty display name means the X server did not come up.
    std::string display = StartXServer(server);
    if (display.empty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    CDesktop desktop(display);
    for (auto _ : state) {
        CChildProcess companion;
        companion.Start({ORVANTA_COMPANION}, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
        if (desktop.WaitForWindow(kCompanionName).empty()) {
            state.SkipWithError("the reminder window did not show");
            return;
        }
        // The baseline CPU reading waits a second, so the startup work and first paint are not
        // counted as idling.
        std::this_thread::sleep_for(std::chrono::seconds(1)); // its first paint and marks
        double before = CpuMs(companion.Pid());
        std::this_thread::sleep_for(std::chrono::seconds(IDLE_SECONDS));
        g_IdleCpuMs = CpuMs(companion.Pid()) - before;
        g_RssMb = ResidentMb(companion.Pid());
        // The manual time is set to the idle CPU used, in seconds, so the reported time is the
        // companion's CPU time rather than wall time.
        state.SetIterationTime(g_IdleCpuMs / 1000.0);
        companion.Kill();
        // Each run starts on a new day for the companion.
        ExecuteSql(g_MainConnection, "DELETE FROM Settings WHERE Name LIKE 'LastLocalUpdate%CheckList'");
    }
    state.counters["rss_mb"] = g_RssMb;
    state.counters["idle_cpu_ms"] = g_IdleCpuMs;
}

// Each iteration takes more than 11 s, and the globals hold only one reading, so exactly one
// iteration runs.
BENCHMARK(BM_CompanionIdle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    RunBenchmarks(argc, argv);
    if (g_RssMb < 0) {
        std::printf("idle companion: not measured; bars %.0f MB and %.0f ms CPU: MISSED\n", RSS_BAR_MB,
                    IDLE_CPU_BAR_MS);
        // With no reading, the exit is success only when the benchmark filter left this bench out;
        // otherwise the missed measurement counts as a failure.
        return BenchmarksFiltered() ? 0 : 1;
    }
    const bool rssMet = g_RssMb <= RSS_BAR_MB;
    const bool cpuMet = g_IdleCpuMs <= IDLE_CPU_BAR_MS;
    std::printf("idle companion resident memory: %.1f MB; bar %.0f MB: %s\n", g_RssMb, RSS_BAR_MB,
                rssMet ? "met" : "MISSED");
    std::printf("idle companion CPU over %i s: %.0f ms; bar %.0f ms: %s\n", IDLE_SECONDS, g_IdleCpuMs,
                IDLE_CPU_BAR_MS, cpuMet ? "met" : "MISSED");
    // Both bars must be met for a zero exit.
    return rssMet && cpuMet ? 0 : 1;
}
