// Every save routine crashed at every one of its write points: the plan
// keeps each change wholly or not at all and loses none it acknowledged.
// The scenarios are shared out over a few tests that run side by side, each
// on a plan of its own. ORVANTA_KILL_SOAK_SECONDS makes each run the whole
// list again with new changes for as long as it gives.

#include "CCrashPoints.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kShards = 6;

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
    std::printf("crash points: %d points over %d routines, %d acknowledged changes lost, %d half changes\n",
                count.m_Points, count.m_Routines, count.m_Lost, count.m_Half);
    EXPECT_EQ(count.m_Lost, 0);
    EXPECT_EQ(count.m_Half, 0);
    EXPECT_TRUE(count.m_Faults.empty()) << FaultList(count);
}

INSTANTIATE_TEST_SUITE_P(Shards, CrashPoints, ::testing::Range(0, kShards));

// Two faulty routines the crash points must catch: the test's own, never
// the product's.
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

} // namespace
