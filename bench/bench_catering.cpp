// The catering screen on a plan of 500 guests, 40 tables and 12 items (four
// per-head items choosing 300 guest entries in all, two per-table items).
// Switching to it (create, load, first paint, destroy): median at most
// 50 ms. Its full repaint: median at most 2 ms and at most 20 plain
// full-frame copies measured in the same run. The switch, the repaint and
// the read of its items measured again on plans of 1,000, 4,000 and 10,000 guests
// (four per-head items choosing 60 % of them), against the bars on growth.

#include "CFullRepaint.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "CTwoSizes.h"
#include "CEventPause.h"
#include "CMedianReporter.h"
#include "catering/frmCateringDetails.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "platform/ui/CWinApp.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

void EnsureApp()
{
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_catering";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

constexpr int DESIGN_GUESTS = 500;
constexpr int GUESTS_AT_USUAL_SIZE = 1000;

// The guests, 40 tables and 12 items, the four per-head ones choosing 15 %
// of the guests each.
void PreparePlan(int guests)
{
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='Catering'");
    CDbTransaction transaction(g_MainConnection);
    for (const char* table : {"Guests", "SeatingPlanTables", "CateringItems"})
        ExecuteSql(g_MainConnection, CString("DELETE FROM ") + table);
    for (int i = 0; i < guests; ++i)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO Guests (FirstName, LastName, Reception, InvitationStatus) "
                                      "VALUES ('Guest', 'Number %i', 'Yes', '%s')",
                                      i, i % 25 == 0 ? "Declined" : "Accepted"));
    for (int i = 0; i < 40; ++i)
        ExecuteSql(g_MainConnection, CString::Formatted("INSERT INTO SeatingPlanTables (TableName) VALUES ('Table %i')", i));
    const char* types[] = {"PerHead", "PerTable", "PerGlass", "PerBottle", "PerUnit", "OneOffCost"};
    int guest = 1;
    for (int i = 0; i < 12; ++i) {
        const char* type = i < 4 ? "PerHead" : types[1 + i % 5];
        CString chosen;
        if (i < 4)
            for (int k = 0; k < guests * 15 / 100; ++k)
                chosen += CString::Formatted("|%i|", guest++);
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO CateringItems (Name, Type, Quantity, Price, TableMultiplier, "
                                      "ChosenGuests, MainMealOption, MyIndex) VALUES ('Item %i', '%s', 10, 4.5, "
                                      "2, '%s', %i, %i)",
                                      i, type, chosen, i < 4 ? i + 1 : 0, i));
    }
    transaction.Commit();
}

frmCateringDetails* OpenScreen()
{
    auto* screen = new frmCateringDetails();
    screen->Create(IDD_FORM);
    screen->LoadItems();
    screen->m_Rows.SetExpanded(screen->Item(0).m_ID, true);
    screen->ShowWindow(SW_SHOW);
    screen->UpdateWindow();
    return screen;
}

// The plan of so many guests, filled again when the number changes.
void Setup(int guests = DESIGN_GUESTS)
{
    EnsureApp();
    CreateSharedFonts();
    static CTestInstall install;
    static int filled = 0;
    FillWhenChanged(filled, guests, PreparePlan);
}

void MeasureSwitch(benchmark::State& state, int guests)
{
    Setup(guests);
    int items = 0;
    for (auto _ : state) {
        std::unique_ptr<frmCateringDetails> screen(OpenScreen());
        items = screen->ItemCount();
        screen->DestroyWindow();
    }
    if (items != 12)
        state.SkipWithError("the catering screen did not load its items");
}

void MeasureRepaint(benchmark::State& state, int guests)
{
    Setup(guests);
    std::unique_ptr<frmCateringDetails> screen(OpenScreen());
    CEventPause(200).DoModal();
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
}

void BM_SwitchToCatering(benchmark::State& state)
{
    MeasureSwitch(state, DESIGN_GUESTS);
}

void BM_CateringRepaint(benchmark::State& state)
{
    MeasureRepaint(state, DESIGN_GUESTS);
}

void BM_CateringSwitchBySize(benchmark::State& state)
{
    MeasureSwitch(state, RowsAt(state, GUESTS_AT_USUAL_SIZE));
}

void BM_CateringRepaintBySize(benchmark::State& state)
{
    MeasureRepaint(state, RowsAt(state, GUESTS_AT_USUAL_SIZE));
}

void BM_CateringReadBySize(benchmark::State& state)
{
    Setup(RowsAt(state, GUESTS_AT_USUAL_SIZE));
    std::unique_ptr<frmCateringDetails> screen(OpenScreen());
    for (auto _ : state)
        screen->LoadItems();
    if (screen->ItemCount() != 12)
        state.SkipWithError("the catering screen did not read its items");
    screen->DestroyWindow();
}

// One plain copy of a full frame, the unit the repaint is measured in.
TIMED_BENCHMARK(BM_SwitchToCatering)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK(BM_CateringRepaint)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_CateringSwitchBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_CateringRepaintBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_CateringReadBySize);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("switching to catering (12 items, 40 tables, 500 guests)", "BM_SwitchToCatering", 50.0);
    report.Repaint("catering full repaint", "BM_CateringRepaint");
    ReportBothSizes(report, {"catering (1,000 / 4,000 guests)", "BM_CateringSwitchBySize", "BM_CateringRepaintBySize",
                             "BM_CateringReadBySize",
                             "catering (4,000 / 10,000 guests)"});
    return report.Status();
}
