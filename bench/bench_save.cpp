// What a save costs on disk: a family edited and stored, as the guest list
// stores it, with the plan's connection syncing as every connection does
// (synchronous EXTRA: the journal's deletion at each commit is synced with
// its folder, so a power cut just after a save cannot undo it) against the
// same save with synchronous FULL (no folder sync after the journal goes).
// Bar: EXTRA costs at most twice FULL, a median of at most 100 ms.
//
// The plan lies on the disk the bench runs from, not in memory: a sync is
// what is measured.

#include "CBarReport.h"
#include "CMedianReporter.h"

#include "data/DatabaseRoutines.h"
#include "plan/guests/CFamilySaves.h"
#include "tests/support/CTestInstall.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

class CPlanOnDisk {
public:
    CPlanOnDisk()
    {
        namespace fs = std::filesystem;
        m_Folder = fs::absolute("bench-save-plan").string();
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        fs::copy_file(m_Install.DatabaseFile("Corvelle.mdb"), m_Folder + "/Corvelle.mdb");
        g_CurrentRecordset.reset();
        g_MainConnection.Open(m_Folder + "/Corvelle.mdb");
        CFamilyFields family;
        family.m_FamilyName = "Bench";
        m_FamilyId = CFamilySaves::AddFamily(family);
    }
    ~CPlanOnDisk()
    {
        g_MainConnection.Close();
        std::filesystem::remove_all(m_Folder);
    }
    int FamilyId() const { return m_FamilyId; }

private:
    CTestInstall m_Install;
    std::string m_Folder;
    int m_FamilyId = 0;
};

CPlanOnDisk& Plan()
{
    static CPlanOnDisk plan;
    return plan;
}

void MeasureSaves(benchmark::State& state, const char* synchronous)
{
    const int family = Plan().FamilyId();
    g_MainConnection.Execute(std::string("PRAGMA synchronous=") + synchronous);
    int n = 0;
    for (auto _ : state) {
        CFamilyFields fields;
        fields.m_FamilyName = "Bench";
        fields.m_Phone = std::to_string(++n);
        if (!CFamilySaves::EditFamily(family, fields))
            state.SkipWithError("the family could not be saved");
    }
    g_MainConnection.Execute("PRAGMA synchronous=EXTRA");
}

void BM_SaveSyncingItsFolder(benchmark::State& state)
{
    MeasureSaves(state, "EXTRA");
}

void BM_SaveWithoutFolderSync(benchmark::State& state)
{
    MeasureSaves(state, "FULL");
}

TIMED_BENCHMARK(BM_SaveWithoutFolderSync)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(9);
TIMED_BENCHMARK(BM_SaveSyncingItsFolder)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(9);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Against("a family saved, synchronous EXTRA (as the planner saves)", "BM_SaveSyncingItsFolder",
                   "BM_SaveWithoutFolderSync", "the same save with synchronous FULL", 100.0, 2.0);
    return report.Status();
}
