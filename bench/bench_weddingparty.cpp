// The wedding party chart at its usual size: 60 members, ten in each of
// its six lists (bridesmaids, page boys, flower girls, the groom's men and
// both sides' other members). Bar (median): a full repaint scrolled
// halfway 2 ms and 20 plain frame copies. Opening the
// chart (create with its load, first paint, destroy), the repaint and the
// read measured again at 4 x and 10 x the members (240 and 600) against the
// bars on growth.

#include "CBarReport.h"
#include "CEventPause.h"
#include "CFullRepaint.h"
#include "CPlainFrameCopy.h"
#include "CScreenSwitches.h"
#include "CTwoSizes.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"
#include "guests/frmWeddingParty.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct CPartyList {
    const char* m_Table;
    int m_CategoryID; // as the shipped plan numbers the side's groups
};

const CPartyList LISTS[] = {
    {"WeddingPartyBrideGuests", 5}, {"WeddingPartyBrideGuests", 6}, {"WeddingPartyBrideGuests", 7},
    {"WeddingPartyBrideGuests", 8}, {"WeddingPartyGroomGuests", 5}, {"WeddingPartyGroomGuests", 6},
};
constexpr int LIST_COUNT = static_cast<int>(sizeof LISTS / sizeof LISTS[0]);
constexpr int MEMBERS_PER_LIST_AT_USUAL_SIZE = 10;

// The install, once for the run, and its plan with the members of the size
// asked for, filled again only when the size changes.
void UseMembers(int perList)
{
    static int filled = 0;
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    static CTestInstall install;
    FillWhenChanged(filled, perList, [](int count) {
        CDbTransaction transaction(g_MainConnection);
        ExecuteSql(g_MainConnection, "DELETE FROM WeddingPartyBrideGuests");
        ExecuteSql(g_MainConnection, "DELETE FROM WeddingPartyGroomGuests");
        ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='WeddingParty'");
        for (const CPartyList& list : LISTS)
            for (int i = 0; i < count; ++i)
                ExecuteSql(g_MainConnection,
                           CString::Formatted("INSERT INTO %s (CategoryID, GuestID, WeddingPartyGuestTitle, MyNotes, "
                                              "MyIndex) VALUES (?, 0, ?, '', ?)",
                                              list.m_Table),
                           {list.m_CategoryID, CString::Formatted("Party Member %02i-%03i", list.m_CategoryID, i), i});
        transaction.Commit();
    });
}

int MembersAt(const benchmark::State& state)
{
    return RowsAt(state, MEMBERS_PER_LIST_AT_USUAL_SIZE) * LIST_COUNT;
}

int MemberCount(const frmWeddingParty& screen)
{
    int count = 0;
    for (int i = 0; i < screen.m_BrideGroupCount; ++i)
        count += screen.m_BrideGroups[i].m_MemberCount;
    for (int i = 0; i < screen.m_GroomGroupCount; ++i)
        count += screen.m_GroomGroups[i].m_MemberCount;
    return count;
}

// As the switcher opens it: made (which loads it) and painted once.
std::unique_ptr<frmWeddingParty> OpenScreen()
{
    auto screen = std::make_unique<frmWeddingParty>();
    screen->Create(IDD_FORM);
    screen->ShowWindow(SW_SHOW);
    screen->UpdateWindow();
    return screen;
}

void BM_WeddingPartySwitchBySize(benchmark::State& state)
{
    UseMembers(RowsAt(state, MEMBERS_PER_LIST_AT_USUAL_SIZE));
    MeasureScreenSwitches(state, OpenScreen, MemberCount, MembersAt(state));
}

// Scrolled halfway down the chart.
void BM_WeddingPartyRepaintBySize(benchmark::State& state)
{
    UseMembers(RowsAt(state, MEMBERS_PER_LIST_AT_USUAL_SIZE));
    auto screen = OpenScreen();
    CEventPause(200).DoModal();
    screen->ScrollBy((screen->m_PartyHeight - PARTY_VIEW_HEIGHT) / 2);
    screen->Invalidate(FALSE);
    screen->UpdateWindow();
    MeasureFullRepaints(state, *screen);
    screen->DestroyWindow();
}

// Both sides read again into empty lists.
void BM_WeddingPartyReadBySize(benchmark::State& state)
{
    UseMembers(RowsAt(state, MEMBERS_PER_LIST_AT_USUAL_SIZE));
    auto read = [](frmWeddingParty& screen) {
        screen.m_BrideGroups.RemoveAll();
        screen.m_BrideGroupCount = 0;
        screen.m_GroomGroups.RemoveAll();
        screen.m_GroomGroupCount = 0;
        screen.LoadGroups();
    };
    MeasureScreenReads(state, OpenScreen, read, MemberCount, MembersAt(state));
}

TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(9);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_WeddingPartySwitchBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_WeddingPartyRepaintBySize);
TIMED_BENCHMARK_BY_THREE_SIZES(BM_WeddingPartyReadBySize);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Repaint("wedding party of 60 members, scrolled halfway: repaint",
                   AtSize("BM_WeddingPartyRepaintBySize", USUAL_SIZE));
    ReportBothSizes(report, {"wedding party (60 / 240 members)", "BM_WeddingPartySwitchBySize",
                             "BM_WeddingPartyRepaintBySize", "BM_WeddingPartyReadBySize",
                             "wedding party (240 / 600 members)"});
    return report.Status();
}
