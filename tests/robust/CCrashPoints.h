#pragma once
// Puts every writing routine under the faults a plan must survive, one
// point at a time. For each scenario the writer first makes its change
// whole (the reference: the plan before and after it, every statement it
// ran with the rows each changed, the routines that made its writes), then
// again from the same plan once per point of each proof:
//
// - crash: before and after each statement, before and after the commit,
//   the writer ends itself there with _exit, as a kill would;
// - refusal: each writing statement, each commit and each step of a copy
//   over the database is refused in turn, as a full disk would refuse it,
//   and the writer goes on as the program would;
// - power cut: the disk is put back to what it had synced (CPowerCut) right
//   after each durability event of the routine (a file or folder synced, a
//   file deleted or renamed), and once the routine returned.
//
// After each point the plan must pass the integrity check and start-up's
// check, hold the change wholly or not at all (the whole plan as it was
// before it or as it is after it, and no invariant broken), and hold every
// change acknowledged before; a change the routine acknowledged must be
// there. Points are counted from the moment the routine begins: a
// scenario's set-up is its fixture, not part of its change; a write once
// the routine has returned is a fault. A routine that keeps a copy of the
// plan before it replaces it (a restore) must have it whole after a crash
// at any of its points.
//
// The whole run is judged too: each statement the routine runs must change
// rows in its scenario (a statement without effect cannot be judged: moved
// into a second commit or dropped, nothing would differ) unless a table
// gives the reason; the routines seen making the writes are exactly those
// the scenario names; no write is made outside a routine or the fixture;
// and the scenario's check reads every table the routine writes.

#include "CPlanDigest.h"
#include "CSaveScenarios.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct CCrashPointCount {
    int m_Points = 0;
    int m_Routines = 0;
    int m_Statements = 0; // distinct statements that changed rows
    int m_Lost = 0;       // acknowledged changes missing after a crash
    int m_Half = 0;       // crashes that left a change by halves
    int m_RefusedPoints = 0;
    int m_ToldAsSaved = 0; // refused, yet told saved and not whole
    int m_RefusedHalf = 0; // refused, and left by halves
    int m_CutPoints = 0;
    int m_CutLost = 0;
    int m_CutHalf = 0;
    std::vector<std::string> m_Faults;
};

// The statements a scenario may run that change no row, each with the
// reason: "" when the statement has none and so must change rows.
using CNoEffectReason = std::function<std::string(const std::string& scenario, const std::string& statement)>;

class CCrashPoints {
public:
    // The writer opens the plan and the accounts database at these paths
    // (g_MainConnection and g_AccountsConnection); copies of the two are
    // kept in folder. Nothing may hold either open in this process.
    CCrashPoints(std::string plan, std::string accounts, std::string folder);

    // Which proofs run: all by default.
    void SetProofs(bool crashes, bool refusals, bool powerCuts)
    {
        m_Crashes = crashes, m_Refusals = refusals, m_PowerCuts = powerCuts;
    }
    void SetNoEffectReason(CNoEffectReason reason) { m_NoEffectReason = std::move(reason); }

    // Runs the scenario as change n; the plan then holds its whole change,
    // for the next scenario to build on.
    void Run(const CSaveScenario& scenario, int n);
    const CCrashPointCount& Count() const { return m_Count; }

private:
    enum class Mode { Whole, Crash, Refuse, Cut };
    struct CWriterRun;
    CWriterRun RunWriter(const CSaveScenario& scenario, int n, Mode mode, int at);
    // What is wrong with the plan as it stands (integrity, start-up's
    // check, invariants, changes acknowledged before); "" when nothing.
    // The invariants and earlier changes are read once per plan content;
    // the plan's digest goes to now when given.
    std::string PlanFaults(bool checkEarlier, CPlanDigest* now = nullptr);
    std::string ReadPlanFaults(bool checkEarlier, CPlanDigest* now); // the same, raising CDbError
    void Fault(const CSaveScenario& scenario, const std::string& what);
    // The whole run's own faults: statements without effect, routines,
    // writes outside, tables its check does not read.
    void JudgeWholeRun(const CSaveScenario& scenario, int n, const CWriterRun& whole);
    // Whether the plan now is the plan before the change or after it, with
    // the fault counted when it is neither or the change was told and is
    // not there; "" when all holds.
    struct CAfterPoint {
        bool m_Absent = false;
        bool m_Present = false;
        std::string m_Faults;
        std::string m_Differs;
    };
    CAfterPoint PlanAfterPoint(const CWriterRun& whole, const CPlanDigest& after);
    // What is wrong with the copy a routine kept of the plan it replaces,
    // given the plan as the routine found it; "" when nothing.
    std::string KeptCopyFaults(const CSaveScenario& scenario, const CPlanDigest& before);
    void Copy(const std::string& from, const std::string& to);
    void Keep(const std::string& tag);
    void Restore(const std::string& tag);

    std::string m_Plan;
    std::string m_Accounts;
    std::string m_Folder;
    bool m_Crashes = true;
    bool m_Refusals = true;
    bool m_PowerCuts = true;
    CNoEffectReason m_NoEffectReason;
    CCrashPointCount m_Count;
    // The changes acknowledged so far: scenario and number.
    std::vector<std::pair<const CSaveScenario*, int>> m_Acknowledged;
    // The invariants' and earlier changes' faults of plans already read, by
    // their digest.
    std::map<std::string, std::string> m_FaultsByContent;
};
