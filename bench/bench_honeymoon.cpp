// The honeymoon itinerary: a full repaint with 300 events over 30 days
// against one plain full-frame copy (bar: a median of at most 2 ms and at
// most 20 copies), and opening the add popup for a 10,227-day honeymoon
// (bar: a median of at most 30 ms).

#include "CFullRepaint.h"
#include "CEventPause.h"
#include "CMedianReporter.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "ceremony/frmAddHoneymoonItineraryItem.h"
#include "ceremony/frmHoneymoonItinerary.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "platform/ui/CWinApp.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int EVENTS = 300;
constexpr int DAYS = 30;
constexpr int LONGEST_HONEYMOON = 10227;

void EnsureApp()
{
    // Returns at once when an application already exists, so repeated calls never make a second
    // one. The argc and argv storage is static so that it outlives this call.
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_honeymoon";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

void PreparePlan()
{
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999'");
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='1', Value2='6', Value3='2027' WHERE Name='HoneymoonStartDate'");
    // Sets the honeymoon to DAYS days, which is 30.
    ExecuteSql(g_MainConnection, CString::Formatted("UPDATE Settings SET Value1='%d' WHERE Name='HoneymoonDuration'", DAYS));
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='Rome' WHERE Name='HoneymoonLocation'");
    // Only the inserts are inside the transaction; the settings updates above run on their own.
    CDbTransaction transaction(g_MainConnection);
    // Event i falls on day 1 + i % 30 at hour 8 + i % 12, minute 5 * (i % 12). For example, i = 13
    // gives day 14 at 9:05. Each of the 30 days gets 10 events. Every third event has the long
    // description.
    for (int i = 0; i < EVENTS; ++i)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO HoneymoonItineraryItems (DayDue, TimeHour, TimeMinute, Description) "
                                      "VALUES (%d, %d, %d, '%s')",
                                      1 + i % DAYS, 8 + i % 12, 5 * (i % 12),
                                      i % 3 == 0 ? "A visit long enough to take two lines of the panel, with the "
                                                   "tickets booked ahead and a table for dinner afterwards."
                                                 : "A walk through the old town"));
    transaction.Commit();
}

frmHoneymoonItinerary& Screen()
{
    // The static lambda builds the screen once per process, shared by both benchmarks. It is never
    // destroyed.
    static frmHoneymoonItinerary* screen = [] {
        EnsureApp();
        CreateSharedFonts();
        static CTestInstall install;
        PreparePlan();
        auto* s = new frmHoneymoonItinerary;
        s->Create(IDD_FORM);
        s->LoadItinerary();
        s->ShowWindow(SW_SHOW);
        // Runs events for 200 ms so that the window is on screen before any repaint is measured.
        CEventPause(200).DoModal();
        return s;
    }();
    return *screen;
}

void BM_HoneymoonRepaint(benchmark::State& state)
{
    frmHoneymoonItinerary& screen = Screen();
    MeasureFullRepaints(state, screen);
    // The count is checked after measuring, and the benchmark is skipped unless all 300 events
    // were loaded.
    if (screen.m_ItemCount != EVENTS)
        state.SkipWithError("the itinerary did not load its events");
}

void BM_AddPopupForTheLongestHoneymoon(benchmark::State& state)
{
    // Called only for its setup of the application, fonts, install and plan.
    Screen();
    for (auto _ : state) {
        frmAddHoneymoonItineraryItem popup;
        popup.m_StartDay = 1;
        popup.m_StartMonth = 1;
        popup.m_StartYear = 2003;
        // A duration of 10,227 days from 1 January 2003. Each iteration creates, shows, paints and
        // destroys one popup.
        popup.m_Duration = LONGEST_HONEYMOON;
        popup.Create(IDD_FORM);
        popup.ShowWindow(SW_SHOW);
        popup.UpdateWindow();
        popup.DestroyWindow();
    }
}

// The repaint and the plain frame copy both get 15 repetitions in microseconds, so the two are
// compared on equal footing.
TIMED_BENCHMARK(BM_HoneymoonRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_AddPopupForTheLongestHoneymoon)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Repaint("honeymoon itinerary of 300 events over 30 days, full repaint", "BM_HoneymoonRepaint");
    // Bar of 30 ms for opening the popup.
    report.Time("add popup for a 10227-day honeymoon", "BM_AddPopupForTheLongestHoneymoon", 30.0);
    return report.Status();
}
