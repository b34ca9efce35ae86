// The check list at its large size: a plan of 300 tasks, some expanded,
// some with two-line descriptions. Creating the screen, loading it and
// painting it once, then destroying it: a median of at most 20 ms. Reading
// its tasks: at most 3 x the bare SQLite read of the same rows. The open,
// a full repaint and the read again at 4 x and 10 x the tasks (1,200 and
// 3,000), against the bars on growth.

#include "CFullRepaint.h"
#include "CBareSqliteRead.h"
#include "CBarReport.h"
#include "CEventPause.h"
#include "CPlainFrameCopy.h"
#include "CTwoSizes.h"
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

// TASKS for each time the usual size.
void PreparePlan(int size)
{
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='CheckListEntered'");
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='CheckList'");
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1', Value2='6', Value3='2024' WHERE Name='WeddingPlanStartDate'");
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1', Value2='6', Value3='2030' WHERE Name='WeddingDate'");
    CDbTransaction transaction(g_MainConnection);
    ExecuteSql(g_MainConnection, "DELETE FROM CheckListItems");
    for (int i = 0; i < TASKS * size; ++i) {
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

// The plan at a size, filled again when the size changes.
void Setup(int size = USUAL_SIZE)
{
    EnsureApp();
    CreateSharedFonts();
    static CTestInstall install;
    static int filled = 0;
    FillWhenChanged(filled, size, PreparePlan);
}

// The screen as the switcher opens it, every tenth task expanded.
std::unique_ptr<frmCheckList> OpenScreen()
{
    auto screen = std::make_unique<frmCheckList>();
    screen->Create(IDD_FORM);
    for (size_t i = 0; i < screen->m_Items.size(); i += 10)
        screen->m_Rows.SetExpanded(screen->m_Items[i].m_ID, true);
    screen->ShowWindow(SW_SHOW);
    screen->UpdateWindow();
    return screen;
}

void BM_CheckListOpen(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    Setup(size);
    int rows = 0;
    for (auto _ : state) {
        auto screen = OpenScreen();
        rows = screen->ItemCount();
        screen->DestroyWindow();
    }
    if (rows != TASKS * size)
        state.SkipWithError("the check list did not load its tasks");
}

void BM_BareCheckListRead(benchmark::State& state)
{
    Setup();
    MeasureBareSqliteRead(state, {"SELECT * FROM CheckListItems ORDER BY DateDueYear, DateDueMonth, DateDueDay, ID"});
}

void BM_CheckListRead(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    Setup(size);
    auto screen = std::make_unique<frmCheckList>();
    screen->Create(IDD_FORM);
    for (auto _ : state)
        screen->LoadItems();
    if (screen->ItemCount() != TASKS * size)
        state.SkipWithError("the check list did not read its tasks");
    screen->DestroyWindow();
}

void BM_CheckListRepaint(benchmark::State& state)
{
    Setup(static_cast<int>(state.range(0)));
    auto screen = OpenScreen();
    CEventPause(200).DoModal();
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
}

TIMED_BENCHMARK(BM_BareCheckListRead)->Unit(benchmark::kMillisecond)->Repetitions(10);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_CheckListRead);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_CheckListOpen);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_CheckListRepaint);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Read("check list, reading 300 tasks", "BM_CheckListRead/1", "BM_BareCheckListRead");
    report.Time("check list of 300 tasks, create, load and first paint", "BM_CheckListOpen/1", 20.0);
    report.Repaint("check list of 300 tasks, every tenth expanded, full repaint", "BM_CheckListRepaint/1");
    ReportBothSizes(report, {"check list (300 / 1,200 tasks)", "BM_CheckListOpen", "BM_CheckListRepaint",
                             "BM_CheckListRead",
                             "check list (1,200 / 3,000 tasks)"});
    return report.Status();
}
