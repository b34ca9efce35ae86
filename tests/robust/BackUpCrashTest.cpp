// A back up cut short at any step of its copy, as a kill would, never
// leaves a half back up under the name the couple chose: an earlier back up
// there stays whole until the new one is complete.

#include "CForkedChild.h"
#include "CPlanDigest.h"
#include "PlanWrites.h"

#include "data/CPlanBackup.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kCrashed = 77;

std::string FaultsOf(const std::string& backUp, const CPlanDigest& expected)
{
    std::string fault;
    const std::optional<CPlanDigest> digest = WholeDigestOf(backUp, fault);
    if (!digest)
        return fault;
    return *digest == expected ? "" : "differs in " + digest->TablesDifferingFrom(expected);
}

} // namespace

TEST(BackUpCrash, ABackUpCutShortAtAnyStepLeavesTheEarlierOneWholeUnderItsName)
{
    CTestInstall install;
    const std::string plan = install.DatabaseFile("Corvelle.mdb");
    const std::string backUp = install.Folder().ToUtf8() + "/Our plan.mdb";
    // Enough of a plan for a copy of several steps.
    FixtureExecute(g_MainConnection, "CREATE TABLE KillBallast (Data TEXT)");
    FixtureExecute(g_MainConnection, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800) "
                             "INSERT INTO KillBallast (Data) SELECT hex(randomblob(500)) FROM n");
    ASSERT_EQ(CPlanBackup().BackUpTo(CString(backUp)), CPlanBackup::BackUpResult::Copied);
    const CPlanDigest earlier = CPlanDigest::Of(g_MainConnection);
    FixtureExecute(g_MainConnection, "DELETE FROM KillBallast WHERE rowid % 2 = 0");
    FixtureExecute(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('KILL', 'Kill Newer', '')");
    const CPlanDigest newer = CPlanDigest::Of(g_MainConnection);
    g_CurrentRecordset.reset();
    g_MainConnection.Close();

    int crashes = 0;
    for (int step = 1;; ++step) {
        CForkedChild child;
        ASSERT_TRUE(child.Start([&](int) {
            g_MainConnection.Open(plan);
            int steps = 0;
            CPlanBackup::SetStepHookForTests([&](double) {
                if (++steps == step)
                    _exit(kCrashed);
            });
            return CPlanBackup().BackUpTo(CString(backUp)) == CPlanBackup::BackUpResult::Copied ? 0 : 1;
        }));
        const int status = child.Wait();
        if (status == 0) {
            EXPECT_EQ(FaultsOf(backUp, newer), "") << "the back up made whole";
            break;
        }
        ASSERT_EQ(status, kCrashed);
        ++crashes;
        EXPECT_EQ(FaultsOf(backUp, earlier), "") << "crashed after step " << step;
    }
    EXPECT_GT(crashes, 2) << "the copy took too few steps to show anything";
    EXPECT_FALSE(std::filesystem::exists(backUp + ".partial"));
}
