// Switching to the services address book on a plan of 500 addresses and
// back to the external documents (create, load, first paint, destroy the
// old one). Bar: a median of 50 ms.

#include "CBarReport.h"
#include "app/RegisterSubsystems.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "shell/CScreenSwitcher.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr double SWITCH_BAR_MS = 50.0;

void FillAddresses()
{
    CDbTransaction transaction(g_MainConnection);
    for (int i = 0; i < 500; ++i)
        ExecuteSql(g_MainConnection,
                   "INSERT INTO ServicesAddresses (Name, ServiceType, Address1, Phone, Email, Website, MyNotes, "
                   "MyIndex) VALUES (?, ?, '1 Road', '555', 'a@b.test', 'www.b.test', ?, ?)",
                   {CString::Formatted("Company %03i", i), CString::Formatted("Service %02i", i % 30),
                    i % 3 == 0 ? "A note" : "", i});
    ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='3' WHERE FormName IN ('ExternalDocs', 'AddressBook')");
    transaction.Commit();
}

void BM_SwitchToAddressBook(benchmark::State& state)
{
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    CTestInstall install;
    FillAddresses();
    CScreenHistory::ResetHistory();
    g_QuitRequested = false;
    CDialog mainWindow(IDD_FORM);
    mainWindow.Create(IDD_FORM);
    CScreenSwitcher switcher(mainWindow);
    CScreenHistory::RequestScreen("", "DOCUMENTS");
    switcher.OnTick();
    CString shown = "DOCUMENTS";
    for (auto _ : state) {
        CString next = shown == "DOCUMENTS" ? "SERVICEADDRESSBOOK" : "DOCUMENTS";
        CScreenHistory::RequestScreen(shown, next, "0");
        switcher.OnTick();
        frmBase* screen = switcher.ScreenOf(next);
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!screen->m_QuitPollStarted && std::chrono::steady_clock::now() < limit)
            CWndDriver::ProcessEvents();
        if (!screen->m_QuitPollStarted) {
            state.SkipWithError("the new screen did not paint");
            break;
        }
        shown = next;
    }
}

BENCHMARK(BM_SwitchToAddressBook)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    RegisterSubsystems();
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("switching between the address book (500 addresses) and the documents", "BM_SwitchToAddressBook",
                SWITCH_BAR_MS);
    return report.Status();
}
