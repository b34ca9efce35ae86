// The supplier directory: a full repaint with 200 result cards whose
// banners are loaded, against one plain full-frame copy measured in the
// same run (bar: a median of at most 2 ms and 20 plain copies); and a
// search over 5,000 adverts up to its first paint (bar: a median of 50 ms).
// Opening the screen (create, first paint, destroy), the repaint of the
// search's results and the search measured on 5,000, 20,000 and 50,000
// adverts, against the bars on growth.

#include "CBenchAdverts.h"
#include "CFullRepaint.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "CTwoSizes.h"
#include "CMedianReporter.h"
#include "framework/CSharedFonts.h"
#include "framework/ElementLookup.h"
#include "suppliers/frmSupplierSearch.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int ADVERTS_AT_USUAL_SIZE = 5000;
constexpr int SCREEN_WIDTH = 780;
constexpr int SCREEN_HEIGHT = 560;

// Beside the usual size and 4 x: 10 x, 50,000 adverts.
constexpr int HUGE_SIZE = 10;

// The install, its adverts and the screen, made once for every bench.
struct CDirectoryBench {
    CTestInstall m_Install;
    std::unique_ptr<frmSupplierSearch> m_Screen;
    int m_Caterers = 0;

    CDirectoryBench()
    {
        CreateSharedFonts();
        PrepareBenchDirectory();
        FillAdverts(ADVERTS_AT_USUAL_SIZE);
    }

    // 200 florists and so many caterers; filled again when the number changes.
    void FillAdverts(int caterers)
    {
        FillWhenChanged(m_Caterers, caterers, [](int wanted) { FillBenchAdverts(200, wanted); });
    }

    frmSupplierSearch& Open(const char* key)
    {
        if (m_Screen)
            m_Screen->DestroyWindow();
        m_Screen = std::make_unique<frmSupplierSearch>(nullptr);
        m_Screen->m_MenuGroup = key;
        m_Screen->Create(IDD_FORM);
        m_Screen->ShowWindow(SW_SHOW);
        CWndDriver::RunFor(200);
        return *m_Screen;
    }
};

CDirectoryBench& Bench()
{
    static CDirectoryBench* bench = [] {
        CWndDriver::EnsureApp();
        return new CDirectoryBench;
    }();
    return *bench;
}

void BM_DirectoryRepaint(benchmark::State& state)
{
    Bench().FillAdverts(ADVERTS_AT_USUAL_SIZE);
    frmSupplierSearch& screen = Bench().Open("FLOWERS");
    screen.OnSearch();
    screen.UpdateWindow();
    if (screen.ResultCount() != 200 || !screen.BannerOf(0) || !screen.BannerOf(0)->m_Loaded) {
        state.SkipWithError("the 200 results with their banners did not load");
        return;
    }
    MeasureFullRepaints(state, screen);
}

void BM_SearchToFirstPaint(benchmark::State& state)
{
    Bench().FillAdverts(RowsAt(state, ADVERTS_AT_USUAL_SIZE));
    frmSupplierSearch& screen = Bench().Open("CATERERS");
    for (auto _ : state) {
        screen.OnSearch();
        screen.UpdateWindow();
    }
    if (screen.ResultCount() != RowsAt(state, ADVERTS_AT_USUAL_SIZE))
        state.SkipWithError("the search did not find every advert");
}

void BM_DirectorySwitchBySize(benchmark::State& state)
{
    Bench().FillAdverts(RowsAt(state, ADVERTS_AT_USUAL_SIZE));
    if (Bench().m_Screen) {
        Bench().m_Screen->DestroyWindow();
        Bench().m_Screen.reset();
    }
    for (auto _ : state) {
        frmSupplierSearch screen(nullptr);
        screen.m_MenuGroup = "CATERERS";
        screen.Create(IDD_FORM);
        screen.ShowWindow(SW_SHOW);
        screen.UpdateWindow();
        screen.DestroyWindow();
    }
}

void BM_DirectoryRepaintBySize(benchmark::State& state)
{
    Bench().FillAdverts(RowsAt(state, ADVERTS_AT_USUAL_SIZE));
    frmSupplierSearch& screen = Bench().Open("CATERERS");
    screen.OnSearch();
    screen.UpdateWindow();
    MeasureFullRepaints(state, screen);
    if (screen.ResultCount() != RowsAt(state, ADVERTS_AT_USUAL_SIZE))
        state.SkipWithError("the search did not find every advert");
}

TIMED_BENCHMARK(BM_DirectoryRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK_BY_SIZE(BM_SearchToFirstPaint)->Arg(HUGE_SIZE);
TIMED_BENCHMARK_BY_SIZE(BM_DirectorySwitchBySize)->Arg(HUGE_SIZE);
TIMED_BENCHMARK_BY_SIZE(BM_DirectoryRepaintBySize)->Arg(HUGE_SIZE);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Repaint("directory repaint, 200 cards with banners", "BM_DirectoryRepaint");
    report.Time("search over 5,000 adverts to its first paint", "BM_SearchToFirstPaint/1", 50.0);
    ReportBothSizes(report, {"supplier search (5,000 / 20,000 adverts)", "BM_DirectorySwitchBySize",
                             "BM_DirectoryRepaintBySize", "BM_SearchToFirstPaint"});
    // 10 x beside 4 x: at most 1.15 x the rows' ratio for the search and
    // the switch, both within 100 ms; the repaint flat and within a frame.
    const double rowRatio = static_cast<double>(HUGE_SIZE) / LARGE_SIZE;
    const std::string huge = "supplier search (20,000 / 50,000 adverts), ";
    report.Growth(huge + "search to first paint at 10 x the rows", AtSize("BM_SearchToFirstPaint", HUGE_SIZE),
                  AtSize("BM_SearchToFirstPaint", LARGE_SIZE), 1.15 * rowRatio, 100.0);
    report.Growth(huge + "switch at 10 x the rows", AtSize("BM_DirectorySwitchBySize", HUGE_SIZE),
                  AtSize("BM_DirectorySwitchBySize", LARGE_SIZE), 1.15 * rowRatio, 100.0);
    report.Growth(huge + "repaint at 10 x the rows", AtSize("BM_DirectoryRepaintBySize", HUGE_SIZE),
                  AtSize("BM_DirectoryRepaintBySize", LARGE_SIZE), 1.5, 16.0);
    return report.Status();
}
