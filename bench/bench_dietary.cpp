// The dietary requirements screen on a plan of 500 guests, 300 of them
// filed in 10 categories. Switching to it (create, load, first paint,
// destroy): median at most 50 ms. The switch, a full repaint and the read
// of its categories measured again on plans of 1,000, 4,000 and 10,000 guests (60 %
// filed), against the bars on growth.

#include "CFullRepaint.h"
#include "CBarReport.h"
#include "CEventPause.h"
#include "CTwoSizes.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "guests/frmDietaryRequirements.h"
#include "platform/ui/CWinApp.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

void EnsureApp()
{
    // An existing app is reused, so several benches in one process share it.
    if (CWinApp::Instance())
        return;
    // argc and argv are static so they stay valid after EnsureApp returns.
    static int argc = 1;
    static char name[] = "bench_dietary";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

constexpr int DESIGN_GUESTS = 500;
constexpr int GUESTS_AT_USUAL_SIZE = 1000;

// The guests and 10 categories, each filing 6 % of the guests.
void PreparePlan(int count)
{
    // The help row is updated outside the transaction that rebuilds the rows.
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='DietaryRequirements'");
    CDbTransaction transaction(g_MainConnection);
    // The category and link tables are emptied before Guests, so no DietGuests row is left
    // pointing at a deleted guest during the rebuild.
    ExecuteSql(g_MainConnection, "DELETE FROM DietaryCategories");
    ExecuteSql(g_MainConnection, "DELETE FROM DietGuests");
    ExecuteSql(g_MainConnection, "DELETE FROM Guests");
    // The inserted guest IDs are kept so that the DietGuests rows can refer to real guests.
    std::vector<int> guests;
    // Each of the 10 categories files 6 % of the guests. 500 guests give 30 per category, 300
    // filed in all; 1,000 give 60 each, 600 filed, i.e. 60 %.
    const int filed = count * 6 / 100;
    for (int i = 0; i < count; ++i)
        guests.push_back(static_cast<int>(InsertAndGetId(
            g_MainConnection, "INSERT INTO Guests (FirstName, LastName, InvitationStatus) VALUES ('Guest', ?, ?)",
            {CString::Formatted("Number %i", i), CString(i % 25 == 0 ? "Declined" : "Accepted")})));
    for (int c = 0; c < 10; ++c) {
        int id = static_cast<int>(InsertAndGetId(g_MainConnection,
                                                 "INSERT INTO DietaryCategories (Title, MyIndex) VALUES (?, ?)",
                                                 {CString::Formatted("Category %i", c), c}));
        for (int k = 0; k < filed; ++k)
            ExecuteSql(g_MainConnection,
                       "INSERT INTO DietGuests (CategoryID, GuestID, GuestName, MyIndex) VALUES (?, ?, 'Guest', ?)",
                       {id, guests[static_cast<size_t>(c * filed + k)], k});
    }
    transaction.Commit();
}

// The plan of so many guests, filled again when the number changes.
void Setup(int guests = DESIGN_GUESTS)
{
    EnsureApp();
    CreateSharedFonts();
    // The install is made on the first Setup and lasts for the whole run.
    static CTestInstall install;
    // filled starts at 0, which matches no guest count, so the first Setup always prepares the
    // plan.
    static int filled = 0;
    FillWhenChanged(filled, guests, PreparePlan);
}

std::unique_ptr<frmDietaryRequirements> OpenScreen()
{
    auto screen = std::make_unique<frmDietaryRequirements>();
    screen->Create(IDD_FORM);
    // Categories are loaded explicitly after Create, before the first paint.
    screen->LoadCategories();
    screen->ShowWindow(SW_SHOW);
    screen->UpdateWindow();
    return screen;
}

void MeasureSwitch(benchmark::State& state, int guests)
{
    Setup(guests);
    int categories = 0;
    for (auto _ : state) {
        auto screen = OpenScreen();
        // Only the last iteration's count is kept. It is checked once after the loop against the
        // 10 categories made by PreparePlan.
        categories = screen->m_CategoryCount;
        screen->DestroyWindow();
    }
    if (categories != 10)
        state.SkipWithError("the dietary screen did not load its categories");
}

void BM_SwitchToDietaryRequirements(benchmark::State& state)
{
    MeasureSwitch(state, DESIGN_GUESTS);
}

void BM_DietarySwitchBySize(benchmark::State& state)
{
    MeasureSwitch(state, RowsAt(state, GUESTS_AT_USUAL_SIZE));
}

void BM_DietaryRepaintBySize(benchmark::State& state)
{
    Setup(RowsAt(state, GUESTS_AT_USUAL_SIZE));
    auto screen = OpenScreen();
    CEventPause(200).DoModal();
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
}

void BM_DietaryReadBySize(benchmark::State& state)
{
    Setup(RowsAt(state, GUESTS_AT_USUAL_SIZE));
    auto screen = OpenScreen();
    for (auto _ : state) {
        // A load adds to the rows there are, as on the screen's first load.
        screen->m_Categories.RemoveAll();
        // The count is reset together with the list. Otherwise each load would add 10 more, and
        // the check after the loop would fail.
        screen->m_CategoryCount = 0;
        screen->LoadCategories();
    }
    if (screen->m_CategoryCount != 10)
        state.SkipWithError("the dietary screen did not read its categories");
    screen->DestroyWindow();
}

// Nine repetitions give the median that the 50 ms bar in main is judged on.
TIMED_BENCHMARK(BM_SwitchToDietaryRequirements)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_DietarySwitchBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_DietaryRepaintBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_DietaryReadBySize);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("switching to the dietary requirements (10 categories, 300 filed guests, 500 guests)",
                "BM_SwitchToDietaryRequirements", 50.0);
    ReportBothSizes(report, {"dietary requirements (1,000 / 4,000 guests)", "BM_DietarySwitchBySize",
                             "BM_DietaryRepaintBySize", "BM_DietaryReadBySize",
                             "dietary requirements (4,000 / 10,000 guests)"});
    // The status reflects every bar reported above, including the growth checks.
    return report.Status();
}
