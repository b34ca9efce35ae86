// The title screen's full repaint (paint into the memory DC and copy to the
// window) with a tile lit, against one plain full-frame copy measured in the
// same run. The bar: a median of at most 2 ms and at most 20 plain copies.

#include "CFullRepaint.h"
#include "CBarReport.h"
#include "CEventPause.h"
#include "CPlainFrameCopy.h"
#include "data/CUpdateCheck.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "shell/CStartupState.h"
#include "shell/frmTitleForm.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_TitleRepaint(benchmark::State& state)
{
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    CTestInstall install;
    // A visit like any other: no first-visit banner, tip, update offer or notice.
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    g_FirstStartToday = false;
    g_UpdateOffered = true;
    SetNoticeHook([](const CNoticeRequest&) { return 0; });
    auto screen = std::make_unique<frmTitleForm>();
    screen->Create(IDD_FORM);
    screen->ShowWindow(SW_SHOW);
    CEventPause(200).DoModal();
    screen->m_HoverTile = 1;
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
    SetNoticeHook({});
}

TIMED_BENCHMARK(BM_TitleRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Repaint("title screen full repaint, a tile lit", "BM_TitleRepaint");
    return report.Status();
}
