// The budget screen on a plan of 200 costs in 20 categories, half of them
// paid by guests: reloading the sheet. The bar: a median of at most 10 ms.

#include "CMedianReporter.h"
#include "budget/frmBudget.h"
#include "framework/CSharedFonts.h"
#include "data/DatabaseRoutines.h"
#include "data/DatabaseRoutines.h"
#include "platform/ui/CWinApp.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int CATEGORIES = 20;
constexpr int COSTS_PER_CATEGORY = 10;

void FillPlan()
{
    CDbTransaction transaction(g_MainConnection);
    for (int g = 0; g < 100; ++g)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO Guests (FirstName, LastName) VALUES ('Guest%i', 'Family%i')", g,
                                      g / 4));
    for (int c = 0; c < CATEGORIES; ++c) {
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

frmBudget& Screen()
{
    static frmBudget* screen = [] {
        static int argc = 1;
        static char name[] = "bench_budget";
        static char* argv[] = {name, nullptr};
        if (!CWinApp::Instance())
            new CWinApp(argc, argv);
        static CTestInstall install; // kept to the end of the run
        g_InstallPath = install.Folder();
        ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='BudgetScreenEntered'");
        FillPlan();
        CreateSharedFonts();
        auto* s = new frmBudget(nullptr);
        s->Create(IDD_FORM);
        s->ShowWindow(SW_SHOW);
        return s;
    }();
    return *screen;
}

void BM_ReloadBudget(benchmark::State& state)
{
    frmBudget& screen = Screen();
    for (auto _ : state) {
        screen.ReloadBudget();
        benchmark::DoNotOptimize(screen.m_CategoryCount);
    }
    if (screen.m_CategoryCount != CATEGORIES)
        state.SkipWithError("the sheet did not load");
}

BENCHMARK(BM_ReloadBudget)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, double> medians = RunBenchmarks(argc, argv);
    auto reload = medians.find("BM_ReloadBudget");
    if (reload == medians.end())
        return 0;
    std::printf("budget reload of 200 costs in 20 categories: median %.0f us; bar 10000 us: %s\n", reload->second,
                reload->second <= 10000.0 ? "met" : "MISSED");
    return 0;
}
