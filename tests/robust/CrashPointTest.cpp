// Every save routine crashed at every one of its write points, refused at
// each of its writes and cut off by a power cut at each of its syncs: the
// plan keeps each change wholly or not at all and loses none it
// acknowledged, and every statement of every routine is judged. The
// scenarios are shared out over many small tests that run side by side,
// each on a plan of its own, so that each stays well inside its time limit
// on a loaded machine. ORVANTA_KILL_SOAK_SECONDS makes each run the whole
// list again with new changes for as long as it gives.

#include "CCrashPoints.h"
#include "StatementsWithoutEffect.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kShards = 24;

// The plan and accounts database of a test install, copied to a folder in
// memory where there is one: a crashed process leaves what it wrote in the
// system's cache, so where the files live changes nothing of what a crash
// leaves, only how long the many writes and syncs take.
std::string CopiedToMemory(const CTestInstall& install)
{
    namespace fs = std::filesystem;
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    std::string base = fs::is_directory("/dev/shm") ? "/dev/shm/orvanta crash points XXXXXX"
                                                     : install.Folder().ToUtf8() + "/crash points XXXXXX";
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("no folder for the crash points");
    const std::string folder(name.data());
    fs::copy_file(install.DatabaseFile("Corvelle.mdb"), folder + "/Corvelle.mdb");
    fs::copy_file(install.DatabaseFile("Accounts.mdb"), folder + "/Accounts.mdb");
    return folder;
}

struct CCrashPlan {
    CCrashPlan() { crashes.SetNoEffectReason(ReasonForNoEffect); }
    ~CCrashPlan() { std::filesystem::remove_all(folder); }
    CTestInstall install;
    std::string folder = CopiedToMemory(install);
    CCrashPoints crashes{folder + "/Corvelle.mdb", folder + "/Accounts.mdb", folder};
};

std::string FaultList(const CCrashPointCount& count)
{
    std::string list;
    for (const std::string& fault : count.m_Faults)
        list += "\n  " + fault;
    return list;
}

int SoakSeconds()
{
    const char* soak = std::getenv("ORVANTA_KILL_SOAK_SECONDS");
    return soak ? std::atoi(soak) : 0;
}

class CrashPoints : public ::testing::TestWithParam<int> {};

TEST_P(CrashPoints, EveryRoutineCrashedAtEveryPointKeepsItsChangeWholeOrAbsent)
{
    const std::vector<CSaveScenario>& scenarios = CSaveScenarios::All();
    const int shard = GetParam();
    CCrashPlan plan;
    const auto started = std::chrono::steady_clock::now();
    const auto soak = std::chrono::seconds(SoakSeconds());
    int round = 0;
    do {
        for (size_t s = shard; s < scenarios.size(); s += kShards)
            plan.crashes.Run(scenarios[s], static_cast<int>(round * scenarios.size() + s));
        ++round;
    } while (std::chrono::steady_clock::now() - started < soak);
    const CCrashPointCount& count = plan.crashes.Count();
    std::printf("crash points: %d points over %d routines, %d statements each changing rows, %d acknowledged "
                "changes lost, %d half changes\n",
                count.m_Points, count.m_Routines, count.m_Statements, count.m_Lost, count.m_Half);
    std::printf("refused writes: %d points over %d routines, %d told as saved, %d half changes\n",
                count.m_RefusedPoints, count.m_Routines, count.m_ToldAsSaved, count.m_RefusedHalf);
    std::printf("power cuts: %d points over %d routines, %d acknowledged changes lost, %d half changes\n",
                count.m_CutPoints, count.m_Routines, count.m_CutLost, count.m_CutHalf);
    EXPECT_EQ(count.m_Lost + count.m_CutLost, 0);
    EXPECT_EQ(count.m_Half + count.m_RefusedHalf + count.m_CutHalf, 0);
    EXPECT_EQ(count.m_ToldAsSaved, 0);
    EXPECT_TRUE(count.m_Faults.empty()) << FaultList(count);
}

INSTANTIATE_TEST_SUITE_P(Shards, CrashPoints, ::testing::Range(0, kShards));

// Faulty routines the proofs must catch: the test's own, never the
// product's.
std::string SplitCategory(int n)
{
    return KillName(n, "Split");
}

std::string CategoryWithItsCost(CDbConnection& plan, int n)
{
    return ExpectCount(plan,
                       "SELECT (SELECT count(*) FROM CostCategories WHERE Name=?1) + "
                       "(SELECT count(*) FROM Costs WHERE CategoryID=?1) AS n",
                       {SplitCategory(n)}, 2);
}

TEST(CrashPointsCatch, ARoutineThatCommitsInTwoSteps)
{
    const CSaveScenario twoCommits{
        "a category, then its cost, each committed apart",
        {},
        [](int n) {
            return CallRoutine([&] {
                return RunPlanChange([&](CDbConnection& db) {
                           db.Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES (?, 0)", {SplitCategory(n)});
                       }) &&
                       RunPlanChange([&](CDbConnection& db) {
                           db.Execute("INSERT INTO Costs (Name, CategoryID) VALUES ('Split cost', ?)",
                                      {SplitCategory(n)});
                       });
            });
        },
        CategoryWithItsCost};
    CCrashPlan plan;
    plan.crashes.Run(twoCommits, 1);
    EXPECT_GT(plan.crashes.Count().m_Half, 0) << FaultList(plan.crashes.Count());
    EXPECT_EQ(plan.crashes.Count().m_Lost, 0);
}

TEST(CrashPointsCatch, ARoutineThatAcknowledgesBeforeItsCommit)
{
    const CSaveScenario lateCommit{
        "a category and its cost, told saved before the commit",
        {},
        [](int n) {
            return CallRoutine([&] {
                g_MainConnection.BeginTrans();
                g_MainConnection.Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES (?, 0)", {SplitCategory(n)});
                g_MainConnection.Execute("INSERT INTO Costs (Name, CategoryID) VALUES ('Split cost', ?)",
                                         {SplitCategory(n)});
                return true;
            });
        },
        CategoryWithItsCost,
        [] { g_MainConnection.CommitTrans(); }};
    CCrashPlan plan;
    plan.crashes.Run(lateCommit, 1);
    EXPECT_GT(plan.crashes.Count().m_Lost, 0) << FaultList(plan.crashes.Count());
    EXPECT_EQ(plan.crashes.Count().m_Half, 0);
}

// A change the routine leaves for the scenario to finish is no change of
// the routine's: the writes after it returned are told, whatever the plan
// then holds.
TEST(CrashPointsCatch, AChangeFinishedAfterItsRoutineReturned)
{
    const CSaveScenario finishedOutside{
        "a category by the routine, its cost by the scenario after it",
        {},
        [](int n) {
            return CallRoutine([&] {
                       return ExecuteSql(g_MainConnection, "INSERT INTO CostCategories (Name, OrderOf) VALUES (?, 0)",
                                         {SplitCategory(n)});
                   }) &&
                   ExecuteSql(g_MainConnection, "INSERT INTO Costs (Name, CategoryID) VALUES ('Split cost', ?)",
                              {SplitCategory(n)});
        },
        CategoryWithItsCost};
    CCrashPlan plan;
    plan.crashes.Run(finishedOutside, 1);
    const std::vector<std::string>& faults = plan.crashes.Count().m_Faults;
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [](const std::string& f) { return f.find("after its routine returned") != std::string::npos; }))
        << FaultList(plan.crashes.Count());
}

// A routine that carries on past a refused write and says it saved: the
// refusal proof tells it, and only it (no crash half-makes its change).
TEST(CrashPointsCatch, ARoutineThatReportsSuccessAfterARefusedWrite)
{
    const CSaveScenario carriesOn{
        "a category and its cost, each statement on its own, told saved whatever they did",
        {},
        [](int n) {
            return CallRoutine([&] {
                RunPlanChange([&](CDbConnection& db) {
                    try {
                        db.Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES (?, 0)", {SplitCategory(n)});
                    } catch (const CDbError&) {
                    }
                    try {
                        db.Execute("INSERT INTO Costs (Name, CategoryID) VALUES ('Split cost', ?)", {SplitCategory(n)});
                    } catch (const CDbError&) {
                    }
                });
                return true;
            });
        },
        CategoryWithItsCost};
    CCrashPlan plan;
    plan.crashes.SetProofs(true, true, false);
    plan.crashes.Run(carriesOn, 1);
    EXPECT_GT(plan.crashes.Count().m_ToldAsSaved, 0) << FaultList(plan.crashes.Count());
    EXPECT_EQ(plan.crashes.Count().m_Lost + plan.crashes.Count().m_Half, 0);
}

// A connection that syncs as FULL does (the journal's deletion not synced
// with its folder) loses a change it acknowledged to a power cut just
// after: the power-cut proof tells it, where no crash can.
TEST(CrashPointsCatch, ASaveOnAConnectionThatDoesNotSyncItsFolder)
{
    const CSaveScenario full{
        "a category saved with synchronous FULL",
        {},
        [](int n) {
            g_MainConnection.Execute("PRAGMA synchronous=FULL");
            return CallRoutine([&] {
                return RunPlanChange([&](CDbConnection& db) {
                    db.Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES (?, 0)", {SplitCategory(n)});
                    db.Execute("INSERT INTO Costs (Name, CategoryID) VALUES ('Split cost', ?)", {SplitCategory(n)});
                });
            });
        },
        CategoryWithItsCost};
    CCrashPlan plan;
    plan.crashes.Run(full, 1);
    EXPECT_GT(plan.crashes.Count().m_CutLost, 0) << FaultList(plan.crashes.Count());
    EXPECT_EQ(plan.crashes.Count().m_Lost + plan.crashes.Count().m_Half, 0);
}

} // namespace
