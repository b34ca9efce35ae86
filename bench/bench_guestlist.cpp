// The guest list at its large size: 1,000 guests in 100 families. Bars
// (medians): reading the families with their guests into records (the
// plan model's read of the list) at most 3 x the bare SQLite read of the
// same rows; making the screen, loading it
// and its first paint 20 ms; a repaint with every family expanded and the
// list scrolled to its end 2 ms and 20 plain frame copies. Each of the
// three is measured again at 4 x and 10 x the rows (4,000 and 10,000 guests)
// against the bars on growth.

#include "CFullRepaint.h"
#include "CBareSqliteRead.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "CTwoSizes.h"
#include "app/RegisterSubsystems.h"
#include "data/DatabaseRoutines.h"
#include "plan/guests/CFamilyListRead.h"
#include "guests/frmGuestList.h"
#include "framework/CSharedFonts.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr double FIRST_PAINT_BAR_MS = 20.0;

// 100 families of 10 guests for each time the usual size.
void FillGuests(int size = USUAL_SIZE)
{
    CDbTransaction transaction(g_MainConnection);
    ExecuteSql(g_MainConnection, "DELETE FROM Guests");
    ExecuteSql(g_MainConnection, "DELETE FROM Families");
    for (int family = 1; family <= 100 * size; ++family) {
        std::int64_t id = InsertAndGetId(
            g_MainConnection, CString::Formatted("INSERT INTO Families (FamilyName, Address1, County) "
                                                 "VALUES ('Family %04i', '%i Long Street', 'Shire')",
                                                 family, family));
        for (int guest = 1; guest <= 10; ++guest)
            ExecuteSql(g_MainConnection,
                       CString::Formatted("INSERT INTO Guests (FamilyID, Title, FirstName, LastName, Child, "
                                          "InvitationStatus, Service, Reception, EveningReception, "
                                          "SeatingRequired, Vegetarian) VALUES (%i, 'Mr', 'Guest %i', "
                                          "'Family %04i', 'No', 'Sent', 'Yes', 'Yes', 'No', 'Yes', 'No')",
                                          static_cast<int>(id), guest, family));
    }
    transaction.Commit();
}

// The rows the guest list reads: every family and every guest.
void BM_BareGuestRead(benchmark::State& state)
{
    CTestInstall install;
    FillGuests();
    MeasureBareSqliteRead(state, {"SELECT * FROM Families ORDER BY FamilyName",
                                  "SELECT * FROM Guests ORDER BY FamilyID, ID"});
}

void BM_LoadGuestRecords(benchmark::State& state)
{
    CTestInstall install;
    FillGuests(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CArray<CFamilyRecord> families;
        int count = 0;
        CFamilyListRead::ReadInto(families, count);
        benchmark::DoNotOptimize(count);
    }
}

// The screen as the switcher makes it: created, loaded, painted once.
void BM_GuestListFirstPaint(benchmark::State& state)
{
    CreateSharedFonts();
    CTestInstall install;
    FillGuests(static_cast<int>(state.range(0)));
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='GuestList'");
    for (auto _ : state) {
        frmGuestList list;
        list.Create(IDD_FORM, nullptr);
        list.LoadFamilies();
        list.LoadUngroupedGuests();
        list.ShowWindow(SW_SHOW);
        // The first paint comes from the window system.
        if (!CWndDriver::RunUntil([&list] { return list.m_QuitPollStarted; }, 2000)) {
            state.SkipWithError("the guest list did not paint");
            break;
        }
        list.DestroyWindow();
    }
}

void BM_GuestListRepaint(benchmark::State& state)
{
    CreateSharedFonts();
    CTestInstall install;
    FillGuests(static_cast<int>(state.range(0)));
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='GuestList'");
    frmGuestList list;
    list.Create(IDD_FORM, nullptr);
    list.LoadFamilies();
    list.LoadUngroupedGuests();
    list.ShowWindow(SW_SHOW);
    CWndDriver::RunFor(200); // on screen, so repaints are synchronous
    list.SetAllExpanded(true);
    list.m_ScrollOffset = list.m_ScrollTotal;
    list.LayoutRows();
    list.UpdateWindow();
    MeasureFullRepaints(state, list);
    list.DestroyWindow();
}

TIMED_BENCHMARK_BY_THREE_SIZES(BM_GuestListFirstPaint);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_GuestListRepaint);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(9);
TIMED_BENCHMARK(BM_BareGuestRead)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_LoadGuestRecords);

} // namespace

int main(int argc, char** argv)
{
    CWndDriver::EnsureApp();
    RegisterSubsystems();
    CBarReport report(RunBenchmarks(argc, argv));
    report.Read("reading 1,000 guests in 100 families", "BM_LoadGuestRecords/1", "BM_BareGuestRead");
    report.Time("guest list of 1,000 guests: create, load, first paint", "BM_GuestListFirstPaint/1",
                FIRST_PAINT_BAR_MS);
    report.Repaint("guest list all expanded, scrolled to its end: repaint", "BM_GuestListRepaint/1");
    ReportBothSizes(report, {"guest list (1,000 / 4,000 guests)", "BM_GuestListFirstPaint", "BM_GuestListRepaint",
                             "BM_LoadGuestRecords",
                             "guest list (4,000 / 10,000 guests)"});
    return report.Status();
}
