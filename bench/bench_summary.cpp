// Switching to the summary on a plan of 500 guests and 54 costs: create
// the screen, load it, paint it once and destroy it, as the switcher does.
// The bar: a median of at most 50 ms.

#include "CBarReport.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "platform/ui/CWinApp.h"
#include "summary/frmSummary.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int GUESTS = 500;
constexpr int COSTS = 54;

// Makes the application object only when none exists yet, so later calls reuse it; the arguments
// are static so they stay valid after this returns.
void EnsureApp()
{
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_summary";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

// Fills the plan with 500 guests, every tenth a child and every third missing the evening
// reception, and 54 costs where only odd ones carry an actual cost, e.g. cost 3 has budget 103 and
// actual 93.
void PreparePlan()
{
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='2' WHERE HelpName='SummaryHelp'");
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='20000' WHERE Name='OverallBudget'");
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1', Value2='6', Value3='2030' WHERE Name='WeddingDate'");
    // All the inserts run in one transaction, committed only at the end.
    CDbTransaction transaction(g_MainConnection);
    for (int i = 0; i < GUESTS; ++i)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO Guests (FirstName, Child, Service, Reception, EveningReception) "
                                      "VALUES ('Guest %i', '%s', 'Yes', 'Yes', '%s')",
                                      i, i % 10 == 0 ? "Yes" : "No", i % 3 == 0 ? "No" : "Yes"));
    for (int i = 0; i < COSTS; ++i)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO Costs (Name, Budget, ActualCost) VALUES ('Cost %i', '%i', '%i')", i,
                                      100 + i, i % 2 == 0 ? 0 : 90 + i));
    transaction.Commit();
}

void BM_SummarySwitch(benchmark::State& state)
{
    EnsureApp();
    CreateSharedFonts();
    static CTestInstall install;
    // PreparePlan runs only on the first call, after the static install exists, so later
    // repetitions reuse the filled plan instead of adding 500 more guests.
    static bool prepared = (PreparePlan(), true);
    (void)prepared;
    int guests = 0;
    for (auto _ : state) {
        auto screen = std::make_unique<frmSummary>();
        screen->Create(IDD_FORM);
        screen->LoadSummary();
        screen->ShowWindow(SW_SHOW);
        screen->UpdateWindow();
        // Read before the window is destroyed; only the last iteration's count reaches the check
        // below.
        guests = screen->m_TotalGuests;
        screen->DestroyWindow();
    }
    // A short count, or no iteration at all (guests stays 0), marks the run as failed.
    if (guests < GUESTS)
        state.SkipWithError("the summary did not load its guests");
}

TIMED_BENCHMARK(BM_SummarySwitch)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("summary of 500 guests and 54 costs, create, load, first paint and destroy", "BM_SummarySwitch",
                50.0);
    return report.Status();
}
