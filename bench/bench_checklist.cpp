// The check list at its large size: a plan of 300 tasks, some expanded,
// some with two-line descriptions. One measure: create the screen, load it
// and paint it once, then destroy it. The bar: a median of at most 20 ms.

#include "CMedianReporter.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "platform/ui/CWinApp.h"
#include "summary/frmCheckList.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int TASKS = 300;

void EnsureApp()
{
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_checklist";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

void PreparePlan()
{
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='CheckListEntered'");
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='CheckList'");
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1', Value2='6', Value3='2024' WHERE Name='WeddingPlanStartDate'");
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1', Value2='6', Value3='2030' WHERE Name='WeddingDate'");
    CDbTransaction transaction(g_MainConnection);
    for (int i = 0; i < TASKS; ++i) {
        const char* description = i % 3 == 0 ? "A description long enough to run onto a second line of the row, as "
                                               "the advice of the default tasks does when it is expanded."
                                             : "";
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueDay, DateDueMonth, "
                                      "DateDueYear, CompletedStatus) VALUES ('Task number %i', '%s', %i, %i, %i, %i)",
                                      i, description, 1 + i % 28, 1 + i % 12, 2025 + i % 5, i % 4 == 0 ? 1 : 0));
    }
    transaction.Commit();
}

void BM_CheckListOpen(benchmark::State& state)
{
    EnsureApp();
    CreateSharedFonts();
    static CTestInstall install;
    static bool prepared = (PreparePlan(), true);
    (void)prepared;
    int rows = 0;
    for (auto _ : state) {
        auto screen = std::make_unique<frmCheckList>();
        screen->Create(IDD_FORM);
        for (size_t i = 0; i < screen->m_Items.size(); i += 10)
            screen->m_Items[i].m_Expanded = true;
        screen->ShowWindow(SW_SHOW);
        screen->UpdateWindow();
        rows = screen->ItemCount();
        screen->DestroyWindow();
    }
    if (rows != TASKS)
        state.SkipWithError("the check list did not load its tasks");
}

BENCHMARK(BM_CheckListOpen)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, double> medians = RunBenchmarks(argc, argv);
    auto open = medians.find("BM_CheckListOpen");
    if (open == medians.end())
        return 0;
    std::printf("check list of %i tasks, create, load and first paint: median %.1f ms; bar 20 ms: %s\n", TASKS,
                open->second, open->second <= 20.0 ? "met" : "MISSED");
    return 0;
}
