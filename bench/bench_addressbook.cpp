// Switching to the services address book on a plan of 500 addresses and
// back to the external documents (create, load, first paint, destroy the
// old one). Bar: a median of 50 ms. Opening the address book (create,
// load, first paint, destroy), a full repaint and its read measured again
// on plans of 1,000, 4,000 and 10,000 addresses, against the bars on growth.

#include "CFullRepaint.h"
#include "CBarReport.h"
#include "CEventPause.h"
#include "CTwoSizes.h"
#include "app/RegisterSubsystems.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "shell/CScreenSwitcher.h"
#include "suppliers/frmAddressBook.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr double SWITCH_BAR_MS = 50.0;

// RowsAt multiplies this by the benchmark's argument, so sizes 1, 4 and 10 give 1,000, 4,000 and
// 10,000 addresses.
constexpr int ADDRESSES_AT_USUAL_SIZE = 1000;

// The switch bench uses the default of 500; the sized benches pass their own count. The old
// addresses are deleted first, so filling again at another size replaces them instead of adding to
// them. For example, i = 31 gives "Company 0031" and "Service 01", and it gets no note, since only
// every third address has one.
void FillAddresses(int count = 500)
{
    CDbTransaction transaction(g_MainConnection);
    ExecuteSql(g_MainConnection, "DELETE FROM ServicesAddresses");
    for (int i = 0; i < count; ++i)
        ExecuteSql(g_MainConnection,
                   "INSERT INTO ServicesAddresses (Name, ServiceType, Address1, Phone, Email, Website, MyNotes, "
                   "MyIndex) VALUES (?, ?, '1 Road', '555', 'a@b.test', 'www.b.test', ?, ?)",
                   {CString::Formatted("Company %04i", i), CString::Formatted("Service %02i", i % 30),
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
    // DOCUMENTS is opened before the timed loop, so every timed iteration is a switch from one
    // screen to the other.
    CScreenHistory::RequestScreen("", "DOCUMENTS");
    switcher.OnTick();
    CString shown = "DOCUMENTS";
    for (auto _ : state) {
        CString next = shown == "DOCUMENTS" ? "SERVICEADDRESSBOOK" : "DOCUMENTS";
        CScreenHistory::RequestScreen(shown, next, "0");
        switcher.OnTick();
        frmBase* screen = switcher.ScreenOf(next);
        // If the new screen has not started its quit poll within 2 s, the benchmark ends with an
        // error. Its median is then missing, so the Time line reports the bar as MISSED unless a
        // filter was given.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!screen->m_QuitPollStarted && std::chrono::steady_clock::now() < limit)
            CWndDriver::ProcessEvents();
        if (!screen->m_QuitPollStarted) {
            state.SkipWithError("the new screen did not paint");
            break;
        }
        // The screen on show is updated only after a switch succeeds, so the next request names
        // the screen that is really there.
        shown = next;
    }
}

// The install with the addresses of the benchmark's size; made again for
// each benchmark.
struct CSizedBook {
    // This member comes before m_Count, so the install exists before the constructor body fills
    // the addresses.
    CTestInstall m_Install;
    int m_Count;

    explicit CSizedBook(const benchmark::State& state)
        : m_Count(RowsAt(state, ADDRESSES_AT_USUAL_SIZE))
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        FillAddresses(m_Count);
    }

    // As the switcher opens it: made, loaded and painted once.
    static std::unique_ptr<frmAddressBook> Open()
    {
        // Creates, loads, shows and paints the screen, in that order, so each measure starts from
        // a screen that has been painted once.
        auto screen = std::make_unique<frmAddressBook>();
        screen->Create(IDD_FORM);
        screen->LoadAddresses();
        screen->ShowWindow(SW_SHOW);
        screen->UpdateWindow();
        return screen;
    }
};

// Only the rows read in the last iteration are checked against the size. A mismatch drops the
// figure, and its growth lines become MISSED.
void BM_AddressBookSwitchBySize(benchmark::State& state)
{
    CSizedBook book(state);
    int entries = 0;
    for (auto _ : state) {
        auto screen = CSizedBook::Open();
        entries = screen->EntryCount();
        screen->DestroyWindow();
    }
    if (entries != book.m_Count)
        state.SkipWithError("the address book did not load its addresses");
}

void BM_AddressBookRepaintBySize(benchmark::State& state)
{
    CSizedBook book(state);
    auto screen = CSizedBook::Open();
    // Pauses for 200 ms before the timed loop, so the repaints are measured on a window that is
    // already on screen.
    CEventPause(200).DoModal();
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
}

void BM_AddressBookReadBySize(benchmark::State& state)
{
    CSizedBook book(state);
    auto screen = CSizedBook::Open();
    for (auto _ : state)
        screen->LoadAddresses();
    if (screen->EntryCount() != book.m_Count)
        state.SkipWithError("the address book did not read its addresses");
    screen->DestroyWindow();
}

// All four benchmarks note when each run ends, so growth ratios can pair each repetition at one
// size with the run beside it at the other.
TIMED_BENCHMARK(BM_SwitchToAddressBook)->Unit(benchmark::kMillisecond)->Repetitions(9);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_AddressBookSwitchBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_AddressBookRepaintBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_AddressBookReadBySize);

} // namespace

int main(int argc, char** argv)
{
    // Registers the screens before any benchmark asks the switcher for one by name.
    RegisterSubsystems();
    CBarReport report(RunBenchmarks(argc, argv));
    report.Time("switching between the address book (500 addresses) and the documents", "BM_SwitchToAddressBook",
                SWITCH_BAR_MS);
    // The tenfold name adds lines comparing 10 x with 4 x. A switch there must stay within 1.15 ×
    // 2.5 = 2.875 x and 100 ms.
    ReportBothSizes(report, {"address book (1,000 / 4,000 addresses)", "BM_AddressBookSwitchBySize",
                             "BM_AddressBookRepaintBySize", "BM_AddressBookReadBySize",
                             "address book (4,000 / 10,000 addresses)"});
    // Returns 1 when any bar was MISSED, which fails `make bench`.
    return report.Status();
}
