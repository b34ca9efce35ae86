// A planner killed at any moment loses no change it had saved: a child
// makes the planner's writes and acknowledges each after its commit; it is
// killed with SIGKILL at random moments, again and again. After each kill
// the plan passes the integrity check and start-up's check, every
// acknowledged change is there, and no change is there by halves.
//
// The normal run is bounded to a few seconds; ORVANTA_KILL_SOAK_SECONDS
// makes it a longer soak.

#include "CForkedChild.h"
#include "PlanWrites.h"

#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr int kGuestsPerFamily = 2;

// Writes until killed, numbering its changes from first; each change's
// line ("F 12", "T 13", "B 14") follows its commit.
int WriteUntilKilled(const std::string& plan, int first, int out)
{
    g_MainConnection.Open(plan);
    for (int n = first; n < first + 100000; ++n) {
        bool saved = false;
        char kind = "FTB"[n % 3];
        std::string name = "Kill " + std::to_string(n);
        if (kind == 'F')
            saved = AddFamilyWithGuests(name, kGuestsPerFamily);
        else if (kind == 'T')
            saved = AddAndTickTask(name);
        else
            saved = GenerateBudget(1000 + n);
        if (saved)
            WriteLine(out, std::string(1, kind) + " " + std::to_string(n));
    }
    return 0;
}

int SoakSeconds()
{
    const char* soak = std::getenv("ORVANTA_KILL_SOAK_SECONDS");
    return soak ? std::atoi(soak) : 0;
}

} // namespace

TEST(KillLoop, AKilledWriterLosesNoSavedChangeAndLeavesNoHalfChange)
{
    CTestInstall install;
    std::string plan = install.DatabaseFile("Corvelle.mdb");
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();

    int soak = SoakSeconds();
    const int maxKills = soak > 0 ? 100000 : 60;
    const auto budget = std::chrono::seconds(soak > 0 ? soak : 20);
    std::mt19937 random(20241214);
    std::uniform_int_distribution<int> delayMs(0, 120);

    std::set<std::string> acknowledged;
    int lastBudget = 0;
    int next = 0;
    int kills = 0;
    auto start = std::chrono::steady_clock::now();
    while (kills < maxKills && std::chrono::steady_clock::now() - start < budget) {
        CForkedChild writer;
        ASSERT_TRUE(writer.Start([&](int out) { return WriteUntilKilled(plan, next, out); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        writer.Kill();
        ASSERT_EQ(writer.Wait(), 128 + SIGKILL);
        ++kills;
        for (const std::string& line : writer.Lines()) {
            acknowledged.insert(line);
            int n = std::atoi(line.c_str() + 2);
            next = std::max(next, n + 1);
            if (line[0] == 'B')
                lastBudget = 1000 + n;
        }
        // Numbers a killed change may have used are not used again.
        next += 3;

        SCOPED_TRACE("after kill " + std::to_string(kills));
        ASSERT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Sound) << "start-up would call it damaged";
        CDbConnection check;
        check.Open(plan);
        ASSERT_EQ(IntegrityCheck(check), "ok");
        ASSERT_EQ(HalfChanges(check, kGuestsPerFamily), "");
        for (const std::string& line : acknowledged) {
            std::string name = "Kill " + line.substr(2);
            const char* sql = line[0] == 'F' ? "SELECT count(*) AS n FROM Families WHERE FamilyName=?"
                              : line[0] == 'T'
                                  ? "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=? AND CompletedStatus=1"
                                  : nullptr;
            if (sql) {
                ASSERT_EQ(CountOf(check, sql, {name}), 1) << line;
            }
        }
        if (lastBudget > 0) {
            // The stored total is that of the last acknowledged run or of a
            // later one that committed before the kill.
            CDbRecordset total;
            total.Open(check, "SELECT Value1 FROM Settings WHERE Name='OverallBudget'");
            ASSERT_FALSE(total.IsEOF());
            ASSERT_GE(std::atoi(total.GetField("Value1").AsText().c_str()), lastBudget);
        }
    }
    std::printf("%d kills, %zu acknowledged changes\n", kills, acknowledged.size());
    EXPECT_GE(kills, 10);
    EXPECT_GE(acknowledged.size(), 10u) << "the writer saved too little to prove anything";
}
