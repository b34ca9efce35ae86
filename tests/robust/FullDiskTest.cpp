// A write that fails for want of space, or on a plan that cannot be
// written, is reported as failed (never as saved), leaves the plan as it
// was before that change, and the next write after space returns succeeds.
// The disk is "full" through a file-size limit on the writing child, with
// SIGXFSZ ignored so the write fails instead of killing it; the read-only
// plan is written by a child without the rights to it.

#include "CForkedChild.h"
#include "PlanWrites.h"

#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* Told(bool saved)
{
    return saved ? "saved" : "failed";
}

// Changes too big for the space left: a family with many long-noted
// guests (one transaction), and one long text in a single statement.
void TryBigChanges(int out)
{
    bool family = false;
    try {
        CDbTransaction transaction(g_MainConnection);
        std::int64_t id = FixtureInsert(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES ('Kill big')");
        family = id > 0;
        std::string notes(8000, 'n');
        for (int g = 0; family && g < 400; ++g)
            family = FixtureInsert(g_MainConnection,
                                    "INSERT INTO Guests (FamilyID, FirstName, LastName, MyNotes) VALUES (?,?,?,?)",
                                    {id, "Guest", "Kill big", notes}) > 0;
        if (family)
            transaction.Commit();
    } catch (const CDbError&) {
        family = false;
    }
    WriteLine(out, std::string("family ") + Told(family));
    // A change small enough to wait in memory fails at its commit, which
    // raises: the transaction is undone.
    bool committed = false;
    try {
        CDbTransaction transaction(g_MainConnection);
        committed = FixtureInsert(g_MainConnection, "INSERT INTO Families (FamilyName, MyNotes) VALUES (?, ?)",
                                   {"Kill big", std::string(200 * 1024, 'm')}) > 0;
        transaction.Commit();
    } catch (const CDbError&) {
        committed = false;
    }
    WriteLine(out, std::string("commit ") + Told(committed));
    bool single = FixtureSql(g_MainConnection, "UPDATE Settings SET Value1=? WHERE Name='OverallBudget'",
                             {std::string(3 * 1024 * 1024, '7')});
    WriteLine(out, std::string("single ") + Told(single));
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Plan = m_Install.DatabaseFile("Corvelle.mdb");
        ASSERT_TRUE(AddFamilyWithGuests("Kill before", 2));
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
        g_AccountsConnection.Close();
        m_Before = ReadBytes(m_Plan);
    }

    // The plan holds what it held before, and whatever the child saved
    // after space returned; start-up would find it sound.
    void ExpectPlanAsBefore(bool afterSaved)
    {
        ASSERT_EQ(CPlanFile::CheckPlan(m_Plan.c_str()), CPlanFile::State::Sound);
        CDbConnection check;
        check.Open(m_Plan);
        EXPECT_EQ(IntegrityCheck(check), "ok");
        EXPECT_EQ(CountOf(check, "SELECT count(*) AS n FROM Families WHERE FamilyName='Kill before'"), 1);
        EXPECT_EQ(CountOf(check, "SELECT count(*) AS n FROM Families WHERE FamilyName='Kill big'"), 0);
        EXPECT_EQ(CountOf(check, "SELECT count(*) AS n FROM Guests WHERE LastName='Kill big'"), 0);
        EXPECT_EQ(CountOf(check, "SELECT count(*) AS n FROM Settings WHERE Name='OverallBudget' AND Value1='0'"), 1);
        EXPECT_EQ(CountOf(check, "SELECT count(*) AS n FROM Families WHERE FamilyName='Kill after'"),
                  afterSaved ? 1 : 0);
    }

    CTestInstall m_Install;
    std::string m_Plan;
    std::string m_Before;
};

} // namespace

TEST_F(FullDisk, AWriteWithoutSpaceFailsLeavesThePlanAndTheNextWriteSucceeds)
{
    CForkedChild writer;
    std::string plan = m_Plan;
    ASSERT_TRUE(writer.Start([plan](int out) {
        signal(SIGXFSZ, SIG_IGN);
        g_MainConnection.Open(plan);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlim_t unlimited = limit.rlim_cur;
        // No file may grow past the plan's present size.
        limit.rlim_cur = static_cast<rlim_t>(fs::file_size(plan));
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        TryBigChanges(out);
        limit.rlim_cur = unlimited; // space returns
        setrlimit(RLIMIT_FSIZE, &limit);
        WriteLine(out, std::string("after ") + Told(AddFamilyWithGuests("Kill after", 2)));
        return 0;
    }));
    std::vector<std::string> lines = writer.Lines();
    ASSERT_EQ(writer.Wait(), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"family failed", "commit failed", "single failed", "after saved"}));
    ExpectPlanAsBefore(true);
}

TEST_F(FullDisk, APlanThatCannotBeWrittenFailsEveryWriteAndStaysAsItWas)
{
    // The writer runs as "nobody" when the tests run as root, who writes
    // through any file's mode bits; others are kept out by the mode bits.
    fs::path temp = fs::temp_directory_path();
    for (fs::path dir = fs::path(m_Plan).parent_path(); dir != temp && dir.has_relative_path();
         dir = dir.parent_path())
        fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(m_Plan, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    fs::permissions(fs::path(m_Plan).parent_path(), fs::perms::owner_write, fs::perm_options::remove);

    CForkedChild writer;
    std::string plan = m_Plan;
    ASSERT_TRUE(writer.Start([plan](int out) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 2;
        try {
            g_MainConnection.Open(plan);
        } catch (const CDbError&) {
            WriteLine(out, "not opened");
            return 0;
        }
        TryBigChanges(out);
        WriteLine(out, std::string("after ") + Told(AddFamilyWithGuests("Kill after", 2)));
        return 0;
    }));
    std::vector<std::string> lines = writer.Lines();
    int status = writer.Wait();
    fs::permissions(fs::path(m_Plan).parent_path(), fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(m_Plan, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"family failed", "commit failed", "single failed", "after failed"}));
    EXPECT_EQ(ReadBytes(m_Plan), m_Before) << "a plan that cannot be written is not changed";
    ExpectPlanAsBefore(false);
}
