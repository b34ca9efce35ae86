// A planner killed at any moment loses no change it had saved: a child
// calls the plan model's save routines one after another and acknowledges
// each change after its commit; it is killed with SIGKILL at random
// moments, again and again. After each kill the plan passes the integrity
// check and start-up's check, every acknowledged change is there, and no
// change is there by halves. A kill counts for a routine only when it fell
// after the scenario's set-up, inside the routine; a first run, never
// killed, makes every change once, so a routine that never succeeds fails
// the test.
//
// Each routine is hit first, whatever the machine's speed: the next run
// starts at a routine not yet hit, and a routine a timed kill missed (it
// ended before the kill came, as on a loaded machine) is then killed from
// inside, at a random one of its write points. Then kills fall at random
// moments for the rest of the time given: the time bounds the number of
// kills, not which routines they reach. The normal run is bounded to well
// under a minute past the first hits; ORVANTA_KILL_SOAK_SECONDS makes it a
// longer soak.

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

// The write point of the first routine that a writer kills itself at (-1:
// none), counted from the moment that routine begins; and the points each
// routine passes.
int g_killAtPoint = -1;
bool g_inRoutine = false;
bool g_firstRoutine = false;
int g_pointsPassed = 0;

CDbWriteVerdict KillAtPoint(CDbConnection&, const CDbWriteEvent&)
{
    if (!g_inRoutine)
        return CDbWriteVerdict::Go;
    if (g_firstRoutine && g_pointsPassed == g_killAtPoint)
        ::raise(SIGKILL);
    ++g_pointsPassed;
    return CDbWriteVerdict::Go;
}

// Runs the routines from the one numbered start on, numbering the changes
// from first, until killed or after changes of them. Before each change it
// writes "> n s", as the routine begins "! n s" and after its commit
// "+ n s t p" (n the change, s the routine, t the microseconds the routine
// took, p its write points). With killAtPoint set, it kills itself at that
// write point of its first routine.
int SaveUntilKilled(const std::string& plan, const std::string& accounts, int start, int first, int changes, int out,
                    int killAtPoint = -1)
{
    g_MainConnection.Open(plan);
    g_AccountsConnection.Open(accounts);
    g_killAtPoint = killAtPoint;
    CDbConnection::SetWriteHook(KillAtPoint);
    const std::vector<CSaveScenario>& scenarios = CSaveScenarios::All();
    const int count = static_cast<int>(scenarios.size());
    std::string tag;
    std::chrono::steady_clock::time_point begun;
    SetRoutineStartHook([&] {
        WriteLine(out, "! " + tag);
        begun = std::chrono::steady_clock::now();
        g_pointsPassed = 0;
        g_inRoutine = true;
    });
    SetRoutineEndHook([] { g_inRoutine = g_firstRoutine = false; });
    for (int i = 0; i < changes; ++i) {
        const int n = first + i;
        const int s = (start + i) % count;
        tag = std::to_string(n) + " " + std::to_string(s);
        WriteLine(out, "> " + tag);
        const CWritingRoutine::Fixture fixture; // the scenario's set-up
        g_firstRoutine = i == 0 && killAtPoint >= 0;
        if (scenarios[s].m_Save(n)) {
            const auto took = std::chrono::steady_clock::now() - begun;
            WriteLine(out, "+ " + tag + " " +
                               std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(took).count()) +
                               " " + std::to_string(g_pointsPassed));
        }
    }
    return 0;
}

// Every change acknowledged so far is looked for after this many kills.
constexpr int kCheckEverythingEvery = 16;

int SoakSeconds()
{
    const char* soak = std::getenv("ORVANTA_KILL_SOAK_SECONDS");
    return soak ? std::atoi(soak) : 0;
}

struct CKillRun {
    std::map<int, int> acknowledged; // change -> routine
    std::vector<int> killsIn;        // by routine, inside the routine only
    std::vector<int> tookUs;         // by routine, the longest it took
    std::vector<int> points;         // by routine, its write points
    int kills = 0;
    int lost = 0;
    std::string firstLoss;
    int next = 0; // the next change's number

    void Check(const CSaveScenario& scenario, CDbConnection& plan, int n)
    {
        const std::string missing = scenario.m_Check(plan, n);
        if (missing.empty())
            return;
        ++lost;
        if (firstLoss.empty())
            firstLoss = scenario.m_Name + " " + std::to_string(n) + ": " + missing;
    }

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
            int passed = 0;
            fields >> n >> s >> took >> passed;
            next = std::max(next, n + 1);
            if (line[0] == '+') {
                acknowledged[n] = s;
                tookUs[s] = std::max(tookUs[s], took);
                points[s] = std::max(points[s], passed);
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
    run.points.assign(routines, 0);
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
    std::vector<int> missed(routines, 0); // timed kills that fell outside the routine
    const auto started = std::chrono::steady_clock::now();
    const auto someUnhit = [&] {
        return std::find(run.killsIn.begin(), run.killsIn.end(), 0) != run.killsIn.end();
    };
    for (;;) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        if (!someUnhit() && (run.kills >= maxKills || elapsed >= budget))
            break;
        // The next run starts at a routine not yet hit while there is one;
        // then at the one the kills have fallen in least (the next in turn
        // among equals).
        int start = 0;
        for (int step = 1; step <= routines; ++step) {
            const int s = (lastStart + step) % routines;
            if (step == 1 || run.killsIn[s] < run.killsIn[start])
                start = s;
        }
        lastStart = start;
        // A routine a timed kill missed is killed from inside, at a random
        // one of its write points.
        const int killAtPoint =
            run.killsIn[start] == 0 && missed[start] > 0
                ? static_cast<int>(share(random) * std::max(run.points[start], 1)) % std::max(run.points[start], 1)
                : -1;
        CForkedChild child;
        const int first = run.next;
        // A writer that kills itself makes that one change only.
        const int changes = killAtPoint >= 0 ? 1 : 1000000;
        ASSERT_TRUE(child.Start(
            [&](int out) { return SaveUntilKilled(plan, accounts, start, first, changes, out, killAtPoint); }));
        std::vector<std::string> lines;
        for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
            lines.push_back(line);
            if (line[0] == '!')
                break;
        }
        if (killAtPoint < 0) {
            const double took = std::max(run.tookUs[start], 100);
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(took * share(random))));
            child.Kill();
        }
        const int status = child.Wait();
        ASSERT_TRUE(status == 128 + SIGKILL || (killAtPoint >= 0 && status == 0)) << "exit " << status;
        ++run.kills;
        for (std::string& line : child.Lines())
            lines.push_back(std::move(line));
        const int inside = run.Take(lines);
        if (inside >= 0)
            ++run.killsIn[inside];
        if (inside != start)
            ++missed[start];

        SCOPED_TRACE("after kill " + std::to_string(run.kills));
        ASSERT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Sound) << "start-up would call it damaged";
        CDbConnection check;
        check.Open(plan);
        ASSERT_EQ(IntegrityCheck(check), "ok");
        for (const CPlanInvariant& invariant : CSaveScenarios::Invariants())
            ASSERT_EQ(invariant(check), "") << "a change is there by halves";
        // The changes this run acknowledged after each kill; every change
        // acknowledged so far every few kills and at the end (a change lost
        // stays lost, so the later look finds it too), so that a loaded
        // machine spends its time on kills, not on reading the same rows.
        run.lost = 0;
        const bool everything = run.kills % kCheckEverythingEvery == 0;
        for (const auto& [n, s] : run.acknowledged)
            if (everything || n >= first)
                run.Check(scenarios[s], check, n);
        ASSERT_EQ(run.lost, 0) << run.firstLoss;
    }
    {
        CDbConnection check;
        check.Open(plan);
        run.lost = 0;
        for (const auto& [n, s] : run.acknowledged)
            run.Check(scenarios[s], check, n);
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
