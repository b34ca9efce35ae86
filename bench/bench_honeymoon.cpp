// The honeymoon itinerary: a full repaint with 300 events over 30 days
// against one plain full-frame copy (bar: a median of at most 2 ms and at
// most 40 copies), and opening the add popup for a 10,227-day honeymoon
// (bar: a median of at most 30 ms).

#include "CEventPause.h"
#include "CMedianReporter.h"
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
    ExecuteSql(g_MainConnection, CString::Formatted("UPDATE Settings SET Value1='%d' WHERE Name='HoneymoonDuration'", DAYS));
    ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='Rome' WHERE Name='HoneymoonLocation'");
    CDbTransaction transaction(g_MainConnection);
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
    static frmHoneymoonItinerary* screen = [] {
        EnsureApp();
        CreateSharedFonts();
        static CTestInstall install;
        PreparePlan();
        auto* s = new frmHoneymoonItinerary;
        s->Create(IDD_FORM);
        s->LoadItinerary();
        s->ShowWindow(SW_SHOW);
        CEventPause(200).DoModal();
        return s;
    }();
    return *screen;
}

void BM_HoneymoonRepaint(benchmark::State& state)
{
    frmHoneymoonItinerary& screen = Screen();
    for (auto _ : state) {
        screen.Invalidate(FALSE);
        screen.UpdateWindow();
    }
    if (screen.m_ItemCount != EVENTS)
        state.SkipWithError("the itinerary did not load its events");
}

void BM_AddPopupForTheLongestHoneymoon(benchmark::State& state)
{
    Screen();
    for (auto _ : state) {
        frmAddHoneymoonItineraryItem popup;
        popup.m_StartDay = 1;
        popup.m_StartMonth = 1;
        popup.m_StartYear = 2003;
        popup.m_Duration = LONGEST_HONEYMOON;
        popup.Create(IDD_FORM);
        popup.ShowWindow(SW_SHOW);
        popup.UpdateWindow();
        popup.DestroyWindow();
    }
}

BENCHMARK(BM_HoneymoonRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddPopupForTheLongestHoneymoon)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, double> medians = RunBenchmarks(argc, argv);
    auto repaint = medians.find("BM_HoneymoonRepaint");
    auto copy = medians.find("BM_PlainFullFrameCopy");
    if (repaint != medians.end() && copy != medians.end()) {
        const double ratio = repaint->second / copy->second;
        const bool met = repaint->second <= 2000.0 && ratio <= 40.0;
        std::printf("honeymoon itinerary of %d events over %d days, full repaint: median %.0f us = %.1f x one plain "
                    "copy (%.1f us); bar 2000 us and 40 x: %s\n",
                    EVENTS, DAYS, repaint->second, ratio, copy->second, met ? "met" : "MISSED");
    }
    auto popup = medians.find("BM_AddPopupForTheLongestHoneymoon");
    if (popup != medians.end())
        std::printf("add popup for a %d-day honeymoon: median %.1f ms; bar 30 ms: %s\n", LONGEST_HONEYMOON,
                    popup->second, popup->second <= 30.0 ? "met" : "MISSED");
    return 0;
}
