#include "CCrashPoints.h"

#include "CForkedChild.h"
#include "CPlanDigest.h"
#include "PlanWrites.h"

#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kCrashed = 77;

// The writer's count of the points it passed since its routine began, and
// the point to end at (-1: none); and how many of them came once the
// routine had returned.
bool g_counting = false;
bool g_returned = false;
int g_passed = 0;
int g_afterReturn = 0;
int g_crashAt = -1;
std::string g_kinds;

CDbWriteVerdict CountPoint(CDbConnection&, const CDbWriteEvent& event)
{
    const CDbWritePoint point = event.m_Point;
    if (!g_counting)
        return CDbWriteVerdict::Go;
    if (g_passed == g_crashAt)
        _exit(kCrashed);
    ++g_passed;
    g_afterReturn += g_returned ? 1 : 0;
    // s S statement, c C commit, p P step of a copy over a database, e E
    // the copy's end.
    g_kinds += "sScCpPeE"[static_cast<int>(point)];
    return CDbWriteVerdict::Go;
}

CPlanDigest DigestOf(CDbConnection& plan, CDbConnection& accounts)
{
    CPlanDigest digest = CPlanDigest::Of(plan);
    digest.Include(accounts, "accounts:");
    return digest;
}

CPlanDigest DigestOfFiles(const std::string& plan, const std::string& accounts)
{
    CDbConnection planFile;
    planFile.Open(plan);
    CDbConnection accountsFile;
    accountsFile.Open(accounts);
    return DigestOf(planFile, accountsFile);
}

} // namespace

struct CCrashPoints::CWriterRun {
    int m_Status = -1;
    int m_Starts = 0; // how often the routine began
    bool m_Begun = false;
    bool m_Acknowledged = false;
    int m_DepthAtStart = 0;
    CPlanDigest m_Before;
    std::string m_Kinds; // one letter a point (CountPoint)
    int m_AfterReturn = 0; // points once the routine had returned
};

CCrashPoints::CCrashPoints(std::string plan, std::string accounts, std::string folder)
    : m_Plan(std::move(plan)), m_Accounts(std::move(accounts)), m_Folder(std::move(folder))
{
}

CCrashPoints::CWriterRun CCrashPoints::RunWriter(const CSaveScenario& scenario, int n, int crashAt)
{
    CForkedChild child;
    CWriterRun run;
    const bool started = child.Start([&](int out) {
        g_MainConnection.Open(m_Plan);
        g_AccountsConnection.Open(m_Accounts);
        CDbConnection::SetWriteHook(CountPoint);
        g_crashAt = crashAt;
        SetRoutineStartHook([out] {
            WriteLine(out, "depth " + std::to_string(g_MainConnection.TransactionDepth()));
            WriteLine(out, "before " + DigestOf(g_MainConnection, g_AccountsConnection).Text());
            g_counting = true;
        });
        SetRoutineEndHook([] { g_returned = true; });
        if (scenario.m_Save(n))
            WriteLine(out, "+");
        if (scenario.m_Later)
            scenario.m_Later();
        g_counting = false;
        WriteLine(out, "outside " + std::to_string(g_afterReturn));
        WriteLine(out, "points " + g_kinds);
        return 0;
    });
    if (!started)
        return run;
    for (const std::string& line : child.Lines()) {
        if (line.rfind("depth ", 0) == 0) {
            run.m_Begun = true;
            ++run.m_Starts;
            run.m_DepthAtStart = std::stoi(line.substr(6));
        } else if (line.rfind("before ", 0) == 0) {
            run.m_Before = CPlanDigest::FromText(line.substr(7));
        } else if (line == "+") {
            run.m_Acknowledged = true;
        } else if (line.rfind("points ", 0) == 0) {
            run.m_Kinds = line.substr(7);
        } else if (line.rfind("outside ", 0) == 0) {
            run.m_AfterReturn = std::stoi(line.substr(8));
        }
    }
    run.m_Status = child.Wait();
    return run;
}

void CCrashPoints::Fault(const CSaveScenario& scenario, const std::string& what)
{
    m_Count.m_Faults.push_back(scenario.m_Name + ": " + what);
}

void CCrashPoints::Copy(const std::string& from, const std::string& to)
{
    namespace fs = std::filesystem;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void CCrashPoints::Keep(const std::string& tag)
{
    Copy(m_Plan, m_Folder + "/plan." + tag);
    Copy(m_Accounts, m_Folder + "/accounts." + tag);
}

void CCrashPoints::Restore(const std::string& tag)
{
    // A crashed writer's journal goes with the file it belonged to.
    std::filesystem::remove(m_Plan + "-journal");
    std::filesystem::remove(m_Accounts + "-journal");
    Copy(m_Folder + "/plan." + tag, m_Plan);
    Copy(m_Folder + "/accounts." + tag, m_Accounts);
}

std::string CCrashPoints::PlanFaults(bool checkEarlier)
{
    try {
        return ReadPlanFaults(checkEarlier);
    } catch (const CDbError& e) {
        return std::string("a check could not read the plan: ") + e.what() + "; ";
    }
}

std::string CCrashPoints::ReadPlanFaults(bool checkEarlier)
{
    if (CPlanFile::CheckPlan(m_Plan.c_str()) != CPlanFile::State::Sound)
        return "start-up would call the plan damaged; ";
    if (CPlanFile::CheckAccounts(m_Accounts.c_str()) != CPlanFile::State::Sound)
        return "start-up would call the accounts database damaged; ";
    CDbConnection plan;
    plan.Open(m_Plan);
    std::string faults;
    const std::string integrity = IntegrityCheck(plan);
    if (integrity != "ok")
        faults += "integrity check: " + integrity + "; ";
    for (const CPlanInvariant& invariant : CSaveScenarios::Invariants())
        faults += invariant(plan);
    if (checkEarlier)
        for (const auto& [scenario, n] : m_Acknowledged) {
            const std::string missing = scenario->m_Check(plan, n);
            if (!missing.empty())
                faults += "earlier change " + scenario->m_Name + " " + std::to_string(n) + ": " + missing;
        }
    return faults;
}

std::string CCrashPoints::KeptCopyFaults(const CSaveScenario& scenario, const CPlanDigest& before)
{
    const std::string kept = scenario.m_KeptCopy();
    if (kept.empty())
        return "no copy of the plan it replaces was kept";
    try {
        if (!(DigestOfFiles(kept, m_Accounts) == before))
            return "the kept copy is not the plan it replaces (" + DigestOfFiles(kept, m_Accounts).TablesDifferingFrom(before) + ")";
    } catch (const CDbError& e) {
        return std::string("the kept copy cannot be read: ") + e.what();
    }
    return "";
}

void CCrashPoints::Run(const CSaveScenario& scenario, int n)
{
    ++m_Count.m_Routines;
    Keep("before");
    const CWriterRun whole = RunWriter(scenario, n, -1);
    if (whole.m_Status != 0 || !whole.m_Begun || !whole.m_Acknowledged) {
        Fault(scenario, "the routine never succeeds (exit " + std::to_string(whole.m_Status) +
                            (whole.m_Begun ? ", begun" : ", never begun") + ")");
        Restore("before");
        return;
    }
    if (whole.m_Starts != 1)
        Fault(scenario, "the scenario calls its routine " + std::to_string(whole.m_Starts) + " times, not once");
    if (whole.m_DepthAtStart != 0)
        Fault(scenario, "the routine runs inside a transaction of the scenario's own");
    if (whole.m_Kinds.empty())
        Fault(scenario, "the routine wrote nothing");
    if (whole.m_AfterReturn > 0)
        Fault(scenario, std::to_string(whole.m_AfterReturn) + " write points came after its routine returned");
    std::string faults = PlanFaults(true);
    try {
        CDbConnection plan;
        plan.Open(m_Plan);
        faults += scenario.m_Check(plan, n);
        if (scenario.m_CheckAtOnce)
            faults += scenario.m_CheckAtOnce(plan, n);
        if (scenario.m_KeptCopy)
            faults += KeptCopyFaults(scenario, whole.m_Before);
    } catch (const CDbError& e) {
        faults += std::string("its check could not read the plan: ") + e.what();
    }
    if (!faults.empty()) {
        Fault(scenario, "after the change made whole: " + faults);
        Restore("before");
        return;
    }
    const CPlanDigest after = DigestOfFiles(m_Plan, m_Accounts);
    Keep("after");

    const int points = static_cast<int>(whole.m_Kinds.size());
    for (int point = 0; point < points; ++point) {
        Restore("before");
        const CWriterRun crashed = RunWriter(scenario, n, point);
        ++m_Count.m_Points;
        const std::string where = "crash at point " + std::to_string(point) + " of " + whole.m_Kinds + ": ";
        if (crashed.m_Status != kCrashed || !(crashed.m_Before == whole.m_Before)) {
            Fault(scenario, where + "the writer did not do as before (exit " + std::to_string(crashed.m_Status) +
                                ", set-up the same: " + (crashed.m_Before == whole.m_Before ? "yes" : "no") + ")");
            continue;
        }
        std::string faults = PlanFaults(true);
        CPlanDigest now;
        try {
            now = DigestOfFiles(m_Plan, m_Accounts);
        } catch (const CDbError& e) {
            faults += std::string("the plan could not be read whole: ") + e.what() + "; ";
        }
        const bool absent = now == whole.m_Before;
        const bool present = now == after;
        if (crashed.m_Acknowledged && !present) {
            ++m_Count.m_Lost;
            Fault(scenario, where + "acknowledged, then lost (" + now.TablesDifferingFrom(after) + ")");
        } else if (!absent && !present) {
            ++m_Count.m_Half;
            Fault(scenario, where + "half made (" + now.TablesDifferingFrom(after) + "differ from the change made whole, " +
                                now.TablesDifferingFrom(whole.m_Before) + "from the plan before it)");
        } else if (!faults.empty()) {
            ++m_Count.m_Half;
            Fault(scenario, where + faults);
        }
        if (scenario.m_KeptCopy) {
            const std::string kept = KeptCopyFaults(scenario, whole.m_Before);
            if (!kept.empty())
                Fault(scenario, where + kept);
        }
    }
    Restore("after");
    m_Acknowledged.emplace_back(&scenario, n);
}
