// The dietary requirements screen on a plan of 500 guests, 300 of them
// filed in 10 categories. Switching to it (create, load, first paint,
// destroy): median at most 50 ms.

#include "CBarReport.h"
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
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_dietary";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv);
}

void PreparePlan()
{
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='DietaryRequirements'");
    CDbTransaction transaction(g_MainConnection);
    ExecuteSql(g_MainConnection, "DELETE FROM DietaryCategories");
    ExecuteSql(g_MainConnection, "DELETE FROM Guests");
    std::vector<int> guests;
    for (int i = 0; i < 500; ++i)
        guests.push_back(static_cast<int>(InsertAndGetId(
            g_MainConnection, "INSERT INTO Guests (FirstName, LastName, InvitationStatus) VALUES ('Guest', ?, ?)",
            {CString::Formatted("Number %i", i), CString(i % 25 == 0 ? "Declined" : "Accepted")})));
    for (int c = 0; c < 10; ++c) {
        int id = static_cast<int>(InsertAndGetId(g_MainConnection,
                                                 "INSERT INTO DietaryCategories (Title, MyIndex) VALUES (?, ?)",
                                                 {CString::Formatted("Category %i", c), c}));
        for (int k = 0; k < 30; ++k)
            ExecuteSql(g_MainConnection,
                       "INSERT INTO DietGuests (CategoryID, GuestID, GuestName, MyIndex) VALUES (?, ?, 'Guest', ?)",
                       {id, guests[static_cast<size_t>(c * 30 + k)], k});
    }
    transaction.Commit();
}

void Setup()
{
    EnsureApp();
    CreateSharedFonts();
    static CTestInstall install;
    static bool prepared = (PreparePlan(), true);
    (void)prepared;
}

void BM_SwitchToDietaryRequirements(benchmark::State& state)
{
    Setup();
    int categories = 0;
    for (auto _ : state) {
        auto screen = std::make_unique<frmDietaryRequirements>();
        screen->Create(IDD_FORM);
        screen->LoadCategories();
        screen->ShowWindow(SW_SHOW);
        screen->UpdateWindow();
        categories = screen->m_CategoryCount;
        screen->DestroyWindow();
    }
    if (categories != 10)
        state.SkipWithError("the dietary screen did not load its categories");
}

BENCHMARK(BM_SwitchToDietaryRequirements)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("switching to the dietary requirements (10 categories, 300 filed guests, 500 guests)",
                "BM_SwitchToDietaryRequirements", 50.0);
    return report.Status();
}
