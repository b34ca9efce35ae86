// The budget screen on a plan of 200 costs in 20 categories, half of them
// paid by guests. The bars: reloading the sheet at most 3 x the bare SQLite
// read of the same rows; opening it (create, load, first paint) at most
// 20 ms; a full repaint after a wheel step at most 2 ms and at most 20 plain
// full-frame copies measured in the same run. The three again at 4 x and
// 10 x the rows (800 and 2,000 costs), against the bars on growth.

#include "CBareSqliteRead.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "CTwoSizes.h"
#include "CEventPause.h"
#include "CMedianReporter.h"
#include "budget/frmBudget.h"
#include "framework/CSharedFonts.h"
#include "data/DatabaseRoutines.h"
#include "platform/ui/CWinApp.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int CATEGORIES = 20;
constexpr int COSTS_PER_CATEGORY = 10;

// CATEGORIES of COSTS_PER_CATEGORY costs and 100 guests for each time the
// usual size.
void FillPlan(int size)
{
    CDbTransaction transaction(g_MainConnection);
    for (const char* table : {"Guests", "CostCategories", "Costs"})
        ExecuteSql(g_MainConnection, CString("DELETE FROM ") + table);
    for (int g = 0; g < 100 * size; ++g)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO Guests (FirstName, LastName) VALUES ('Guest%i', 'Family%i')", g,
                                      g / 4));
    for (int c = 0; c < CATEGORIES * size; ++c) {
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO CostCategories (Name, OrderOf) VALUES ('Category %02i', %i)", c, c));
        for (int i = 0; i < COSTS_PER_CATEGORY; ++i) {
            const int payer = i % 2 ? 1 + (c * COSTS_PER_CATEGORY + i) / 2 : 0;
            ExecuteSql(g_MainConnection,
                       CString::Formatted("INSERT INTO Costs (Name, PerHead, Budget, ActualCost, AmountPaid, "
                                          "CategoryID, PayerID, MyNotes, PayerName) VALUES ('Cost %02i', '0', "
                                          "'%i', '%i', '0', 'Category %02i', %i, '', '')",
                                          i, 100 + i, 90 + i, c, payer));
        }
    }
    transaction.Commit();
}

// The open sheet on the plan at a size, filled and reloaded again when the
// size changes.
frmBudget& Screen(int size = USUAL_SIZE)
{
    static int filled = 0;
    static frmBudget* screen = [] {
        static int argc = 1;
        static char name[] = "bench_budget";
        static char* argv[] = {name, nullptr};
        if (!CWinApp::Instance())
            new CWinApp(argc, argv);
        static CTestInstall install; // kept to the end of the run
        g_InstallPath = install.Folder();
        ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='BudgetScreenEntered'");
        ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='2' WHERE FormName='Budget'");
        FillPlan(USUAL_SIZE);
        filled = USUAL_SIZE;
        CreateSharedFonts();
        auto* s = new frmBudget(nullptr);
        s->Create(IDD_FORM);
        s->ShowWindow(SW_SHOW);
        CEventPause(200).DoModal();
        return s;
    }();
    if (filled != size) {
        FillPlan(size);
        filled = size;
        screen->ReloadBudget();
        screen->UpdateWindow();
    }
    return *screen;
}

// The rows the sheet reads: the guests who may pay, the categories, the costs.
void BM_BareBudgetRead(benchmark::State& state)
{
    Screen();
    MeasureBareSqliteRead(state, {"SELECT ID, FirstName, LastName FROM Guests",
                                  "SELECT * FROM CostCategories ORDER BY OrderOf",
                                  "SELECT * FROM Costs ORDER BY CategoryID, Name"});
}

void BM_ReloadBudget(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    frmBudget& screen = Screen(size);
    for (auto _ : state) {
        screen.ReloadBudget();
        benchmark::DoNotOptimize(screen.m_CategoryCount);
    }
    if (screen.m_CategoryCount != CATEGORIES * size)
        state.SkipWithError("the sheet did not load");
}

void BM_OpenBudget(benchmark::State& state)
{
    Screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        frmBudget screen(nullptr);
        screen.Create(IDD_FORM);
        screen.ReloadBudget();
        screen.ShowWindow(SW_SHOW);
        screen.UpdateWindow();
        benchmark::DoNotOptimize(screen.m_ScrollTotal);
        screen.DestroyWindow();
    }
}

void BM_RepaintAfterWheel(benchmark::State& state)
{
    frmBudget& screen = Screen(static_cast<int>(state.range(0)));
    bool down = true;
    for (auto _ : state) {
        screen.OnMouseWheel(0, down ? -120 : 120, CPoint(200, 200));
        down = !down;
        screen.UpdateWindow();
    }
}

TIMED_BENCHMARK_BY_THREE_SIZES(BM_OpenBudget);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_RepaintAfterWheel);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_BareBudgetRead)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_ReloadBudget);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Read("budget reload of 200 costs in 20 categories", "BM_ReloadBudget/1", "BM_BareBudgetRead");
    report.Time("budget load and first paint", "BM_OpenBudget/1", 20.0);
    report.Repaint("budget repaint after a wheel step", "BM_RepaintAfterWheel/1");
    ReportBothSizes(report, {"budget (200 / 800 costs)", "BM_OpenBudget", "BM_RepaintAfterWheel", "BM_ReloadBudget",
                             "budget (800 / 2,000 costs)"});
    return report.Status();
}
