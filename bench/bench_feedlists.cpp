// The articles list at its large size: a repaint with 500 entries, 20 of
// them open, scrolled halfway, against one plain full-frame copy (bar: a
// median of at most 2 ms and at most 20 copies), and loading 1,000 rows
// (bars: a median of at most 20 ms, and at most 3 x the bare SQLite read of
// the same rows). Opening the list (create, load, first paint, destroy), the
// repaint and the load measured again on 1,000, 4,000 and 10,000 entries, 20 open,
// against the bars on growth.

#include "CFullRepaint.h"
#include "CEventPause.h"
#include "CBareSqliteRead.h"
#include "CBarReport.h"
#include "CTwoSizes.h"
#include "CPlainFrameCopy.h"
#include "CScreenSwitches.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "online/frmArticles.h"
#include "platform/ui/CWinApp.h"
#include "shell/CStartupState.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int SHOWN_ENTRIES = 500;
constexpr int OPEN_ENTRIES = 20;
constexpr int LOADED_ROWS = 1000;

void EnsureApp()
{
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_feedlists";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

void AddArticles(int first, int count)
{
    CDbTransaction transaction(g_MainConnection);
    for (int i = first; i < first + count; ++i)
        ExecuteSql(g_MainConnection,
                   "INSERT INTO Articles (Category, ArticleName, ReadYet, Weblink, Description, Favourites, StarRated, "
                   "Views, DateAddedDay, DateAddedMonth, DateAddedYear, Author, ArticleText, AuthorEmail, ShowEmail, "
                   "AuthorBio) VALUES (?, ?, 'N', 'http://127.0.0.1:9/a', ?, ?, 'N', ?, ?, ?, 2026, 'Ann Lee', "
                   "'Text', 'ann@example.org', 'N', 'Ann writes.')",
                   {i % 2 ? "Beauty" : "Flowers", CString::Formatted("Article number %d", i),
                    i % 3 == 0 ? "A description long enough to take two lines of the open entry, as the site's "
                                 "descriptions of its longer articles do."
                               : "A short description.",
                    i % 7 == 0 ? "Y" : "N", i * 3, 1 + i % 28, 1 + i % 12});
    transaction.Commit();
}

frmArticles& Screen()
{
    static frmArticles* screen = [] {
        EnsureApp();
        CreateSharedFonts();
        static CTestInstall install;
        ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999'");
        SetNoticeHook([](const CNoticeRequest&) { return 0; });
        g_ArticlesFetched = true; // this run has fetched already: no site is asked
        AddArticles(0, SHOWN_ENTRIES);
        auto* s = new frmArticles;
        s->Create(IDD_FORM);
        s->LoadArticles();
        s->ShowWindow(SW_SHOW);
        CEventPause(200).DoModal();
        for (int i = 0; i < OPEN_ENTRIES; ++i)
            s->ExpandEntry(i * (SHOWN_ENTRIES / OPEN_ENTRIES));
        s->Invalidate(FALSE);
        s->UpdateWindow();
        s->m_ScrollOffset = s->m_ScrollTotal / 2;
        s->UpdateScrollRange();
        s->Invalidate(FALSE);
        s->UpdateWindow();
        return s;
    }();
    return *screen;
}

// The plan with so many articles, filled again when the number changes;
// for the sized benchmarks, which make screens of their own.
void UseArticles(int count)
{
    Screen();
    static int filled = 0;
    if (filled == count)
        return;
    ExecuteSql(g_MainConnection, "DELETE FROM Articles");
    AddArticles(0, count);
    filled = count;
}

// Made (which loads it) and painted once, as the switcher opens it.
std::unique_ptr<frmArticles> OpenScreen()
{
    auto screen = std::make_unique<frmArticles>();
    screen->Create(IDD_FORM);
    screen->ShowWindow(SW_SHOW);
    screen->UpdateWindow();
    return screen;
}

int EntryCount(const frmArticles& screen)
{
    return screen.m_List.m_EntryCount;
}

void BM_ArticlesSwitchBySize(benchmark::State& state)
{
    UseArticles(RowsAt(state, LOADED_ROWS));
    MeasureScreenSwitches(state, OpenScreen, EntryCount, RowsAt(state, LOADED_ROWS));
}

// Scrolled halfway, OPEN_ENTRIES open across the list.
void BM_ArticlesRepaintBySize(benchmark::State& state)
{
    UseArticles(RowsAt(state, LOADED_ROWS));
    auto screen = OpenScreen();
    CEventPause(200).DoModal();
    const int count = screen->m_List.m_EntryCount;
    for (int i = 0; i < OPEN_ENTRIES; ++i)
        screen->ExpandEntry(i * (count / OPEN_ENTRIES));
    screen->m_ScrollOffset = screen->m_ScrollTotal / 2;
    screen->UpdateScrollRange();
    screen->Invalidate(FALSE);
    screen->UpdateWindow();
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
}

void BM_ArticlesReadBySize(benchmark::State& state)
{
    UseArticles(RowsAt(state, LOADED_ROWS));
    MeasureScreenReads(
        state, OpenScreen, [](frmArticles& screen) { screen.LoadArticles(); }, EntryCount, RowsAt(state, LOADED_ROWS));
}

void BM_ArticlesRepaint(benchmark::State& state)
{
    frmArticles& screen = Screen();
    MeasureFullRepaints(state, screen);
    if (screen.m_List.m_EntryCount != SHOWN_ENTRIES)
        state.SkipWithError("the list did not load its entries");
}

// The rows the list reads: every article, most viewed first.
void BM_BareArticlesRead(benchmark::State& state)
{
    UseArticles(LOADED_ROWS);
    MeasureBareSqliteRead(state, {"SELECT * FROM Articles ORDER BY Views DESC, ID"});
}

TIMED_BENCHMARK(BM_ArticlesRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_BareArticlesRead)->Unit(benchmark::kMillisecond)->Repetitions(10);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_ArticlesSwitchBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_ArticlesRepaintBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_ArticlesReadBySize);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Repaint("articles list of 500 entries, 20 open, scrolled halfway, full repaint", "BM_ArticlesRepaint");
    report.Read("articles list, loading 1,000 rows", AtSize("BM_ArticlesReadBySize", USUAL_SIZE),
                "BM_BareArticlesRead", 20.0);
    ReportBothSizes(report, {"articles (1,000 / 4,000 entries, 20 open)", "BM_ArticlesSwitchBySize",
                             "BM_ArticlesRepaintBySize", "BM_ArticlesReadBySize",
                             "articles (4,000 / 10,000 entries, 20 open)"});
    return report.Status();
}
