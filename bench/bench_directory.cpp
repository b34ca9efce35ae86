// The supplier directory: a full repaint with 200 result cards whose
// banners are loaded, against one plain full-frame copy measured in the
// same run (bar: a median of at most 2 ms and 20 plain copies); and a
// search over 5,000 adverts up to its first paint (bar: a median of 50 ms).
// Opening the screen (create, first paint, destroy), the repaint of the
// search's results and the search measured on 5,000 and 20,000 adverts,
// against the bars on growth.

#include "CFullRepaint.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "CTwoSizes.h"
#include "CMedianReporter.h"
#include "data/DatabaseRoutines.h"
#include "framework/BannerImages.h"
#include "framework/CSharedFonts.h"
#include "framework/ElementLookup.h"
#include "platform/files/CPaths.h"
#include "suppliers/frmSupplierSearch.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr int ADVERTS_AT_USUAL_SIZE = 5000;
constexpr int SCREEN_WIDTH = 780;
constexpr int SCREEN_HEIGHT = 560;

std::string BannerBmp(int width, int height)
{
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int size = 54 + rowBytes * height;
    std::string bmp(static_cast<size_t>(size), '\x7f');
    auto put = [&](int at, int value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[static_cast<size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::fill(bmp.begin(), bmp.begin() + 54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, rowBytes * height, 4);
    return bmp;
}

// The install, its adverts and the screen, made once for both benches.
struct CDirectoryBench {
    CTestInstall m_Install;
    std::unique_ptr<frmSupplierSearch> m_Screen;
    int m_Caterers = 0;

    CDirectoryBench()
    {
        CreateSharedFonts();
        ExecuteSql(g_AccountsConnection, "INSERT INTO Countries (ID, Name, Active) VALUES (910, 'Britain', 'Yes')");
        ExecuteSql(g_AccountsConnection,
                   "UPDATE Settings SET DefaultCountrySelection=910, DefaultInnerCountrySelection=0, "
                   "DefaultCountyStateSelection=0");
        std::filesystem::create_directories(BannerFolder().ToUtf8());
        std::ofstream(paths::Join(BannerFolder(), "AC1ADNAMEbanner.bmp").ToUtf8(), std::ios::binary)
            << BannerBmp(468, 60);
        FillAdverts(ADVERTS_AT_USUAL_SIZE);
    }

    // 200 florists and so many caterers, all shown in Britain; filled again
    // when the number changes.
    void FillAdverts(int caterers)
    {
        if (m_Caterers == caterers)
            return;
        m_Caterers = caterers;
        CDbTransaction transaction(g_AccountsConnection);
        ExecuteSql(g_AccountsConnection, "DELETE FROM FernleafAds");
        const char* insert =
            "INSERT INTO FernleafAds (AccountNumber, AdNumber, CompanyDisplayName, ServiceType, AdAppearsInCountry, "
            "AdAppearsInRegions, ChosenAdvertising, Active, BannerName, Email, WebsiteLanding, WebsiteDisplay, "
            "Address1, City, ShowCompanyAddress, ShowTelephone, Telephone, DescriptionBox) VALUES (1, ?, ?, ?, "
            "'Britain', 'All', 'Email Website Text Banner', 'Y', 'banner.bmp', 'shop@x.test', 'www.x.test', "
            "'www.x.test', '1 Road', 'Town', 'Y', 'Y', '555', ?)";
        for (int i = 0; i < 200 + caterers; ++i)
            ExecuteSql(g_AccountsConnection, insert,
                       {i, CString::Formatted("Supplier %05i", i), i < 200 ? "Florist" : "Caterer",
                        CString::Formatted("Flowers for every table and the bouquets, order %i.<BR>Delivered on the "
                                           "day, anywhere in the county.",
                                           i)});
        transaction.Commit();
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
    if (screen.ResultCount() != 200 || !screen.m_Results.front().m_BannerLoaded) {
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
TIMED_BENCHMARK_BY_SIZE(BM_SearchToFirstPaint);
TIMED_BENCHMARK_BY_SIZE(BM_DirectorySwitchBySize);
TIMED_BENCHMARK_BY_SIZE(BM_DirectoryRepaintBySize);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Repaint("directory repaint, 200 cards with banners", "BM_DirectoryRepaint");
    report.Time("search over 5,000 adverts to its first paint", "BM_SearchToFirstPaint/1", 50.0);
    ReportBothSizes(report, {"supplier search (5,000 / 20,000 adverts)", "BM_DirectorySwitchBySize",
                             "BM_DirectoryRepaintBySize", "BM_SearchToFirstPaint"});
    return report.Status();
}
