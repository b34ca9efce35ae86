// The seating plan on a plan of 40 tables and 300 guests in 30 families,
// 270 of them seated, one table highlighted so that its name tags show and
// the guest panel full. Its full repaint (paint into the memory DC and copy
// to the window): median at most 2 ms and at most 20 plain full-frame
// copies measured in the same run. Switching to it (create, load, first
// paint, destroy): median at most 50 ms. A step of a table drag (a mouse
// move with the table held: tracking, cell tests and repaint) within the
// same repaint bars. The switch, the repaint and the read of the panel and
// the tables measured again on plans of 40, 160 and 400 tables with 10 guests
// seated at each, against the bars on growth.

#include "CFullRepaint.h"
#include "CEventPause.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "CTwoSizes.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "platform/ui/CWinApp.h"
#include "seating/frmSeatingPlan.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr int kTables = 40;
constexpr int kFamilies = 30;
constexpr int kGuestsPerFamily = 10;
constexpr int kSeated = 270;
constexpr int kTablesAtUsualSize = 40;
constexpr int kGuestsPerTable = 10;

void EnsureApp()
{
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_seating";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

// The tables, families of kGuestsPerFamily guests, the first `seated` of
// them seated in turn round the tables, and four meals choosing a quarter
// of the guests each.
void PreparePlan(int tables, int families, int seated)
{
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='SeatingPlan'");
    CDbTransaction transaction(g_MainConnection);
    for (const char* table : {"Guests", "Families", "SeatingPlanSeats", "SeatingPlanTables", "CateringItems"})
        ExecuteSql(g_MainConnection, CString("DELETE FROM ") + table);
    int guest = 0;
    CString chosen[4];
    for (int f = 0; f < families; ++f) {
        int family = static_cast<int>(InsertAndGetId(
            g_MainConnection, CString::Formatted("INSERT INTO Families (FamilyName) VALUES ('Family %02i')", f)));
        for (int g = 0; g < kGuestsPerFamily; ++g, ++guest) {
            int id = static_cast<int>(InsertAndGetId(
                g_MainConnection,
                CString::Formatted("INSERT INTO Guests (FirstName, LastName, FamilyID, SeatingRequired, "
                                   "InvitationStatus) VALUES ('Guest', 'Number %i', %i, 'Yes', 'Accepted')",
                                   guest, family)));
            chosen[guest % 4] += CString::Formatted("|%i|", id);
            if (guest >= seated)
                continue;
            // Tables of 4 x 2 in rows of eight: 12 seats each, filled in turn.
            int table = guest % tables + 1;
            int slot = guest / tables;
            int side = slot < 4 ? 1 : slot < 8 ? 3 : slot < 10 ? 2 : 4;
            int number = slot < 8 ? slot % 4 : slot % 2;
            ExecuteSql(g_MainConnection,
                       CString::Formatted("INSERT INTO SeatingPlanSeats (SeatTableID, TableQuadrant, SeatNumber, "
                                          "GuestID, GuestName) VALUES (%i, %i, %i, %i, ' Guest Number %i')",
                                          table, side, number, id, guest));
        }
    }
    for (int t = 0; t < tables; ++t)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO SeatingPlanTables (ID, TableName, X, Y, Width, Height) VALUES "
                                      "(%i, 'Table %i', %i, %i, 4, 2)",
                                      t + 1, t + 1, (t % 8) * 7, (t / 8) * 5));
    for (int k = 0; k < 4; ++k)
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO CateringItems (Name, Type, ChosenGuests, MainMealOption, MyIndex) "
                                      "VALUES ('Meal %i', 'PerHead', '%s', %i, %i)",
                                      k, chosen[k], k + 1, k));
    transaction.Commit();
}

// The plan: the usual bench plan, or (sized) 10 guests in families of 10
// seated at each table. Filled again when it changes.
void Setup(int tables = kTables, bool sized = false)
{
    EnsureApp();
    // A question or notice never holds a measurement open.
    SetNoticeHook([](const CNoticeRequest&) { return 0; });
    CreateSharedFonts();
    static CTestInstall install;
    static std::pair<int, bool> filled{0, false};
    if (filled == std::make_pair(tables, sized))
        return;
    if (sized)
        PreparePlan(tables, tables, tables * kGuestsPerTable);
    else
        PreparePlan(kTables, kFamilies, kSeated);
    filled = {tables, sized};
}

frmSeatingPlan* OpenScreen()
{
    auto* screen = new frmSeatingPlan();
    screen->Create(IDD_FORM);
    screen->ShowWindow(SW_SHOW);
    screen->UpdateWindow();
    return screen;
}

void MeasureSwitch(benchmark::State& state, int count, bool sized)
{
    Setup(count, sized);
    int tables = 0;
    for (auto _ : state) {
        std::unique_ptr<frmSeatingPlan> screen(OpenScreen());
        tables = screen->m_Plan.m_TableCount;
        screen->DestroyWindow();
    }
    if (tables != count)
        state.SkipWithError("the seating plan did not load its tables");
}

void BM_SwitchToSeatingPlan(benchmark::State& state)
{
    MeasureSwitch(state, kTables, false);
}

void BM_SeatingSwitchBySize(benchmark::State& state)
{
    MeasureSwitch(state, RowsAt(state, kTablesAtUsualSize), true);
}

void MeasureRepaint(benchmark::State& state, int tables, int seated, bool sized)
{
    Setup(tables, sized);
    std::unique_ptr<frmSeatingPlan> screen(OpenScreen());
    // The middle table of the view, highlighted: its name tags draw.
    screen->m_Plan.m_Tables[19].m_Highlighted = true;
    screen->m_ScrollX = (screen->m_Plan.m_Tables[19].m_X + 2 - 13) * 20;
    screen->m_ScrollY = (screen->m_Plan.m_Tables[19].m_Y + 1 - 10) * 20;
    CEventPause(200).DoModal();
    MeasureFullRepaints(state, *screen);
    if (screen->CountSeatedGuests() != seated)
        state.SkipWithError("the guests were not seated");
    screen->DestroyWindow();
}

void BM_SeatingPlanRepaint(benchmark::State& state)
{
    MeasureRepaint(state, kTables, kSeated, false);
}

void BM_SeatingRepaintBySize(benchmark::State& state)
{
    const int tables = RowsAt(state, kTablesAtUsualSize);
    MeasureRepaint(state, tables, tables * kGuestsPerTable, true);
}

void BM_SeatingReadBySize(benchmark::State& state)
{
    Setup(RowsAt(state, kTablesAtUsualSize), true);
    std::unique_ptr<frmSeatingPlan> screen(OpenScreen());
    for (auto _ : state) {
        screen->LoadGuestPanel();
        screen->LoadTables();
    }
    if (screen->m_Plan.m_TableCount != RowsAt(state, kTablesAtUsualSize))
        state.SkipWithError("the seating plan did not read its tables");
    screen->DestroyWindow();
}

// A table of the middle row held and moved one cell to and fro.
void BM_SeatingPlanDragStep(benchmark::State& state)
{
    Setup();
    std::unique_ptr<frmSeatingPlan> screen(OpenScreen());
    const CSeatingTable& table = screen->m_Plan.m_Tables[19];
    screen->m_ScrollX = (table.m_X + 2 - 13) * 20;
    screen->m_ScrollY = (table.m_Y + 1 - 10) * 20;
    CEventPause(200).DoModal();
    const CPoint press(22 + (table.m_X + 2) * 20 - screen->m_ScrollX + 10, 93 + table.m_Y * 20 - screen->m_ScrollY + 10);
    screen->OnMouseMove(0, press);
    screen->OnLButtonDown(MK_LBUTTON, press);
    bool across = false;
    for (auto _ : state) {
        across = !across;
        screen->OnMouseMove(MK_LBUTTON, CPoint(press.x + (across ? 20 : 0), press.y));
        screen->UpdateWindow();
    }
    if (!screen->m_Dragging || screen->m_DragKind != frmSeatingPlan::kDragTable)
        state.SkipWithError("the table was not held");
    // Released where it was pressed, so the table stays put: an odd number
    // of steps would otherwise move it a cell further with each repetition
    // until it met its neighbour.
    screen->OnMouseMove(MK_LBUTTON, press);
    screen->OnLButtonUp(0, press);
    screen->DestroyWindow();
}

TIMED_BENCHMARK(BM_SwitchToSeatingPlan)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK(BM_SeatingPlanRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_SeatingPlanDragStep)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_SeatingSwitchBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_SeatingRepaintBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_SeatingReadBySize);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("switching to the seating plan (40 tables, 300 guests)", "BM_SwitchToSeatingPlan", 50.0);
    report.Repaint("seating plan full repaint", "BM_SeatingPlanRepaint");
    report.Repaint("seating plan drag step", "BM_SeatingPlanDragStep");
    ReportBothSizes(report, {"seating plan (40 / 160 tables, 10 guests at each)", "BM_SeatingSwitchBySize",
                             "BM_SeatingRepaintBySize", "BM_SeatingReadBySize",
                             "seating plan (160 / 400 tables, 10 guests at each)"});
    return report.Status();
}
