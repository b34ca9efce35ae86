#pragma once
// Crashes a writer at every point of a change in turn. For each scenario
// the writer first makes its change whole (the reference: the plan before
// and after it), then again from the same plan once per write point of the
// routine (before and after each statement, before and after the commit),
// ending itself there with _exit, as a kill would, no clean-up. After each
// crash the plan must pass the integrity check and start-up's check, hold
// the change wholly or not at all (the whole plan as it was before it or as
// it is after it, and no invariant broken), and hold every change
// acknowledged before; a change acknowledged before the crash must be there.
// Points are counted from the moment the routine begins: a scenario's set-up
// is not part of its change.

#include "CSaveScenarios.h"

#include <string>
#include <utility>
#include <vector>

struct CCrashPointCount {
    int m_Points = 0;
    int m_Routines = 0;
    int m_Lost = 0; // acknowledged changes missing after a crash
    int m_Half = 0; // crashes that left a change by halves
    std::vector<std::string> m_Faults;
};

class CCrashPoints {
public:
    // The writer opens the plan and the accounts database at these paths
    // (g_MainConnection and g_AccountsConnection); copies of the two are
    // kept in folder. Nothing may hold either open in this process.
    CCrashPoints(std::string plan, std::string accounts, std::string folder);

    // Runs the scenario as change n; the plan then holds its whole change,
    // for the next scenario to build on.
    void Run(const CSaveScenario& scenario, int n);
    const CCrashPointCount& Count() const { return m_Count; }

private:
    struct CWriterRun;
    CWriterRun RunWriter(const CSaveScenario& scenario, int n, int crashAt);
    // What is wrong with the plan as it stands (integrity, start-up's
    // check, invariants, changes acknowledged before); "" when nothing.
    std::string PlanFaults(bool checkEarlier);
    std::string ReadPlanFaults(bool checkEarlier); // the same, raising CDbError
    void Fault(const CSaveScenario& scenario, const std::string& what);
    void Copy(const std::string& from, const std::string& to);
    void Keep(const std::string& tag);
    void Restore(const std::string& tag);

    std::string m_Plan;
    std::string m_Accounts;
    std::string m_Folder;
    CCrashPointCount m_Count;
    // The changes acknowledged so far: scenario and number.
    std::vector<std::pair<const CSaveScenario*, int>> m_Acknowledged;
};
