// A planner killed at any moment loses no change it had saved: a child
// calls the plan model's save routines one after another and acknowledges
// each change after its commit; it is killed with SIGKILL at random
// moments, again and again, each run starting at the next routine so that
// the kills fall on every routine in turn. After each kill the plan passes
// the integrity check and start-up's check, every acknowledged change is
// there, and no change is there by halves. A kill counts for a routine only
// when it fell after the scenario's set-up, inside the routine; a first
// run, never killed, makes every change once, so a routine that never
// succeeds fails the test.
//
// The normal run is bounded to well under a minute;
// ORVANTA_KILL_SOAK_SECONDS makes it a longer soak.

#include "CForkedChild.h"
#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"
#include "platform/db/CWritingRoutine.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <thread>

namespace {

// Runs the routines from the one numbered start on, numbering the changes
// from first, until killed or after changes of them. Before each change it
// writes "> n s", as the routine begins "! n s" and after its commit
// "+ n s t" (n the change, s the routine, t the microseconds the routine
// took).
int SaveUntilKilled(const std::string& plan, const std::string& accounts, int start, int first, int changes, int out)
{
    g_MainConnection.Open(plan);
    g_AccountsConnection.Open(accounts);
    const std::vector<CSaveScenario>& scenarios = CSaveScenarios::All();
    const int count = static_cast<int>(scenarios.size());
    std::string tag;
    std::chrono::steady_clock::time_point begun;
    SetRoutineStartHook([&] {
        WriteLine(out, "! " + tag);
        begun = std::chrono::steady_clock::now();
    });
    for (int i = 0; i < changes; ++i) {
        const int n = first + i;
        const int s = (start + i) % count;
        tag = std::to_string(n) + " " + std::to_string(s);
        WriteLine(out, "> " + tag);
        const CWritingRoutine::Fixture fixture; // the scenario's set-up
        if (scenarios[s].m_Save(n)) {
            const auto took = std::chrono::steady_clock::now() - begun;
            WriteLine(out, "+ " + tag + " " +
                               std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
        }
    }
    return 0;
}

int SoakSeconds()
{
    const char* soak = std::getenv("ORVANTA_KILL_SOAK_SECONDS");
    return soak ? std::atoi(soak) : 0;
}

struct CKillRun {
    std::map<int, int> acknowledged; // change -> routine
    std::vector<int> killsIn;        // by routine, inside the routine only
    std::vector<int> tookUs;         // by routine, the longest it took
    int kills = 0;
    int lost = 0;
    std::string firstLoss;
    int next = 0; // the next change's number

    // Takes the child's lines; the routine a kill fell inside, -1 when it
    // fell elsewhere (a set-up, between changes).
    int Take(const std::vector<std::string>& lines)
    {
        int inside = -1;
        for (const std::string& line : lines) {
            std::istringstream fields(line.substr(2));
            int n = 0;
            int s = 0;
            int took = 0;
            fields >> n >> s >> took;
            next = std::max(next, n + 1);
            if (line[0] == '+') {
                acknowledged[n] = s;
                tookUs[s] = std::max(tookUs[s], took);
                inside = -1;
            } else if (line[0] == '!') {
                inside = s;
            } else {
                inside = -1;
            }
        }
        // A number a killed change may have used is not used again.
        next += 1;
        return inside;
    }
};

} // namespace

TEST(KillLoop, AKilledPlannerLosesNoSavedChangeAndLeavesNoHalfChange)
{
    const std::vector<CSaveScenario>& scenarios = CSaveScenarios::All();
    const int routines = static_cast<int>(scenarios.size());
    ASSERT_GT(routines, 0);

    CTestInstall install;
    std::string plan = install.DatabaseFile("Corvelle.mdb");
    std::string accounts = install.DatabaseFile("Accounts.mdb");
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();

    const int soak = SoakSeconds();
    const int maxKills = soak > 0 ? 1000000 : std::max(60, 4 * routines);
    const auto budget = std::chrono::seconds(soak > 0 ? soak : 60);
    std::mt19937 random(20241214);
    // The kill waits until the routine the run starts at has begun (opening
    // the plan takes long on a loaded machine), then a random moment within
    // the time that routine took when it ran unkilled: so it falls inside
    // the routine, at any point of it, or just after it.
    std::uniform_real_distribution<double> share(0.0, 1.0);

    CKillRun run;
    run.killsIn.assign(routines, 0);
    run.tookUs.assign(routines, 0);
    {
        // Every change once, unkilled.
        CForkedChild child;
        ASSERT_TRUE(child.Start([&](int out) { return SaveUntilKilled(plan, accounts, 0, 0, routines, out); }));
        run.Take(child.Lines());
        ASSERT_EQ(child.Wait(), 0);
    }
    std::string neverSaved;
    for (int s = 0; s < routines; ++s)
        if (std::none_of(run.acknowledged.begin(), run.acknowledged.end(), [&](const auto& a) { return a.second == s; }))
            neverSaved += scenarios[s].m_Name + "; ";
    EXPECT_EQ(neverSaved, "") << "save routines that never succeed";

    int lastStart = -1;
    const auto started = std::chrono::steady_clock::now();
    // A loaded machine may allow too few kills within the budget for every
    // routine to be hit once: the loop then goes on until each is, up to a
    // limit well within the test's time-out.
    const auto limit = std::max(budget, std::chrono::seconds(300));
    const auto someRoutineUnhit = [&] {
        return std::find(run.killsIn.begin(), run.killsIn.end(), 0) != run.killsIn.end();
    };
    for (;;) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        const bool withinBudget = run.kills < maxKills && elapsed < budget;
        if (!withinBudget && !(someRoutineUnhit() && elapsed < limit))
            break;
        // Each run starts at the routine the kills have fallen in least (the
        // next in turn among equals), so every routine is killed before any
        // is killed twice, however few kills a loaded machine allows.
        int start = 0;
        for (int step = 1; step <= routines; ++step) {
            const int s = (lastStart + step) % routines;
            if (step == 1 || run.killsIn[s] < run.killsIn[start])
                start = s;
        }
        lastStart = start;
        CForkedChild child;
        const int first = run.next;
        ASSERT_TRUE(child.Start([&](int out) { return SaveUntilKilled(plan, accounts, start, first, 1000000, out); }));
        std::vector<std::string> lines;
        for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
            lines.push_back(line);
            if (line[0] == '!')
                break;
        }
        const double took = std::max(run.tookUs[start], 100);
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(took * share(random))));
        child.Kill();
        ASSERT_EQ(child.Wait(), 128 + SIGKILL);
        ++run.kills;
        for (std::string& line : child.Lines())
            lines.push_back(std::move(line));
        const int inside = run.Take(lines);
        if (inside >= 0)
            ++run.killsIn[inside];

        SCOPED_TRACE("after kill " + std::to_string(run.kills));
        ASSERT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Sound) << "start-up would call it damaged";
        CDbConnection check;
        check.Open(plan);
        ASSERT_EQ(IntegrityCheck(check), "ok");
        for (const CPlanInvariant& invariant : CSaveScenarios::Invariants())
            ASSERT_EQ(invariant(check), "") << "a change is there by halves";
        run.lost = 0;
        for (const auto& [n, s] : run.acknowledged) {
            std::string missing = scenarios[s].m_Check(check, n);
            if (!missing.empty()) {
                ++run.lost;
                if (run.firstLoss.empty())
                    run.firstLoss = scenarios[s].m_Name + " " + std::to_string(n) + ": " + missing;
            }
        }
        ASSERT_EQ(run.lost, 0) << run.firstLoss;
    }

    std::printf("kill loop: %d kills over %d save routines, %d acknowledged changes lost\n", run.kills, routines,
                run.lost);
    std::string unhit;
    for (int s = 0; s < routines; ++s) {
        std::printf("  %3d kills in: %s\n", run.killsIn[s], scenarios[s].m_Name.c_str());
        if (run.killsIn[s] == 0)
            unhit += scenarios[s].m_Name + "; ";
    }
    EXPECT_EQ(run.lost, 0) << run.firstLoss;
    EXPECT_GE(run.acknowledged.size(), static_cast<size_t>(routines)) << "the writer saved too little to prove anything";
    EXPECT_EQ(unhit, "") << "save routines the kills never fell on";
}
