// The external documents list at its usual size: 100 documents in 10
// categories. Bars (medians): reading the categories with their documents
// at most 3 x the bare SQLite read of the same rows; a full repaint with
// every category open, scrolled halfway, 2 ms and 20 plain frame copies.
// Opening the list (create, load, first paint, destroy), the repaint and
// the read measured again at 4 x and 10 x the rows (400 and 1,000
// documents, ten to a category) against the bars on growth.

#include "CBareSqliteRead.h"
#include "CBarReport.h"
#include "CEventPause.h"
#include "CFullRepaint.h"
#include "CPlainFrameCopy.h"
#include "CScreenSwitches.h"
#include "CTwoSizes.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "suppliers/frmExternalDocuments.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int CATEGORIES_AT_USUAL_SIZE = 10;
constexpr int DOCUMENTS_PER_CATEGORY = 10;

// The install, once for the run, and its plan with the categories of the
// size asked for, filled again only when the size changes.
void UseDocuments(int categories)
{
    static int filled = 0;
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    static CTestInstall install;
    FillWhenChanged(filled, categories, [](int count) {
        CDbTransaction transaction(g_MainConnection);
        ExecuteSql(g_MainConnection, "DELETE FROM Documents");
        ExecuteSql(g_MainConnection, "DELETE FROM DocumentCategories");
        ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='3' WHERE FormName='ExternalDocs'");
        for (int c = 0; c < count; ++c) {
            const std::int64_t id =
                InsertAndGetId(g_MainConnection, "INSERT INTO DocumentCategories (CatName, MyIndex) VALUES (?, ?)",
                               {CString::Formatted("Category %03i", c), c});
            for (int d = 0; d < DOCUMENTS_PER_CATEGORY; ++d)
                ExecuteSql(g_MainConnection,
                           "INSERT INTO Documents (CatID, DocName, DocPath, DocDesc, MyIndex) VALUES (?, ?, ?, '', ?)",
                           {static_cast<int>(id), CString::Formatted("/home/us/plan/quote %03i-%02i.pdf", c, d),
                            CString::Formatted("/quote %03i-%02i.pdf", c, d), d});
        }
        transaction.Commit();
    });
}

int DocumentsAt(const benchmark::State& state)
{
    return RowsAt(state, CATEGORIES_AT_USUAL_SIZE) * DOCUMENTS_PER_CATEGORY;
}

int DocumentCount(const frmExternalDocuments& screen)
{
    int count = 0;
    for (const CDocumentCategory& category : screen.m_Categories)
        count += category.DocumentCount();
    return count;
}

// As the switcher opens it: made, loaded and painted once.
std::unique_ptr<frmExternalDocuments> OpenScreen()
{
    auto screen = std::make_unique<frmExternalDocuments>();
    screen->Create(IDD_FORM);
    screen->LoadCategories();
    screen->ShowWindow(SW_SHOW);
    screen->UpdateWindow();
    return screen;
}

void BM_DocumentsSwitchBySize(benchmark::State& state)
{
    UseDocuments(RowsAt(state, CATEGORIES_AT_USUAL_SIZE));
    MeasureScreenSwitches(state, OpenScreen, DocumentCount, DocumentsAt(state));
}

// Every category open, scrolled halfway.
void BM_DocumentsRepaintBySize(benchmark::State& state)
{
    UseDocuments(RowsAt(state, CATEGORIES_AT_USUAL_SIZE));
    auto screen = OpenScreen();
    CEventPause(200).DoModal();
    for (int i = 0; i < screen->CategoryCount(); ++i)
        screen->m_Categories[static_cast<size_t>(i)].m_Expanded = true;
    screen->LayoutList();
    screen->UpdateScrollRange();
    screen->m_ScrollOffset = screen->m_ScrollTotal / 2;
    screen->UpdateScrollRange();
    screen->UpdateWindow();
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
}

void BM_DocumentsReadBySize(benchmark::State& state)
{
    UseDocuments(RowsAt(state, CATEGORIES_AT_USUAL_SIZE));
    MeasureScreenReads(
        state, OpenScreen, [](frmExternalDocuments& screen) { screen.LoadCategories(); }, DocumentCount,
        DocumentsAt(state));
}

// The rows the list reads: every category and every document.
void BM_BareDocumentsRead(benchmark::State& state)
{
    UseDocuments(CATEGORIES_AT_USUAL_SIZE);
    MeasureBareSqliteRead(state, {"SELECT * FROM DocumentCategories ORDER BY MyIndex",
                                  "SELECT * FROM Documents ORDER BY CatID, MyIndex, ID"});
}

TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(9);
TIMED_BENCHMARK(BM_BareDocumentsRead)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_DocumentsSwitchBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_DocumentsRepaintBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_DocumentsReadBySize);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Read("external documents, reading 100 documents in 10 categories",
                AtSize("BM_DocumentsReadBySize", USUAL_SIZE), "BM_BareDocumentsRead");
    report.Repaint("external documents of 100, every category open, scrolled halfway: repaint",
                   AtSize("BM_DocumentsRepaintBySize", USUAL_SIZE));
    ReportBothSizes(report, {"external documents (100 / 400 documents)", "BM_DocumentsSwitchBySize",
                             "BM_DocumentsRepaintBySize", "BM_DocumentsReadBySize",
                             "external documents (400 / 1,000 documents)"});
    return report.Status();
}
