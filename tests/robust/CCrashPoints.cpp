#include "CCrashPoints.h"

#include "CForkedChild.h"
#include "CPlanDigest.h"
#include "CPowerCut.h"
#include "PlanWrites.h"

#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"
#include "platform/db/CWritingRoutine.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kCrashed = 77;
constexpr int kCut = 78;

// What the writer's child does at its write points, and what it saw: the
// points it passed since its routine began (one letter each, see Letter),
// how many came once the routine had returned, the points it may refuse.
struct CWriterState {
    int m_Out = -1;
    bool m_Counting = false;
    bool m_Returned = false;
    int m_Passed = 0;
    int m_AfterReturn = 0;
    int m_CrashAt = -1;
    int m_RefuseAt = -1;
    int m_Refusable = 0;
    bool m_Refused = false;
    bool m_Whole = false;
    std::string m_Kinds;
    std::set<std::string> m_Routines;
    std::set<std::string> m_TablesWritten;
};
CWriterState g_writer;

// One line of the pipe: a statement's text on one line.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// s S statement, c C commit, p P step of a copy over a database, e E the
// copy's end.
char Letter(CDbWritePoint point)
{
    return "sScCpPeE"[static_cast<int>(point)];
}

bool Refusable(const CDbWriteEvent& event)
{
    return (event.m_Point == CDbWritePoint::BeforeStatement && event.m_Writes) ||
           event.m_Point == CDbWritePoint::BeforeCommit || event.m_Point == CDbWritePoint::BeforeCopyStep;
}

CDbWriteVerdict AtWritePoint(CDbConnection&, const CDbWriteEvent& event)
{
    CWriterState& w = g_writer;
    if (!w.m_Counting)
        return CDbWriteVerdict::Go;
    if (w.m_Passed == w.m_CrashAt)
        _exit(kCrashed);
    ++w.m_Passed;
    w.m_AfterReturn += w.m_Returned ? 1 : 0;
    w.m_Kinds += Letter(event.m_Point);
    if (w.m_Whole && event.m_Point == CDbWritePoint::AfterStatement && event.m_Writes)
        WriteLine(w.m_Out, "stmt " + std::to_string(event.m_Changed) + " " + OneLine(*event.m_Sql));
    if (!Refusable(event))
        return CDbWriteVerdict::Go;
    if (w.m_Refusable++ == w.m_RefuseAt) {
        w.m_Refused = true;
        return CDbWriteVerdict::Refuse;
    }
    return CDbWriteVerdict::Go;
}

void WatchWrites(const CWritingRoutine::CWriter& writer, const std::string& what)
{
    if (!writer.Known())
        WriteLine(g_writer.m_Out, "outside " + OneLine(what));
    else if (g_writer.m_Counting && !g_writer.m_Returned && !writer.m_Routine.empty())
        g_writer.m_Routines.insert(writer.m_Routine);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool OfSQLite(const std::string& table)
{
    return Upper(table).rfind("SQLITE_", 0) == 0;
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
    std::string m_Kinds; // one letter a point (Letter)
    int m_AfterReturn = 0; // points once the routine had returned
    int m_Refusable = 0;
    bool m_Refused = false;
    int m_Events = 0; // the power cut's durability events inside the routine
    // The statements that wrote, with the rows they changed in all (-1 when
    // one of its runs changed no rows that could be counted).
    std::map<std::string, long long> m_Statements;
    std::set<std::string> m_Routines;
    std::set<std::string> m_TablesWritten;
    std::string m_Outside;
};

CCrashPoints::CCrashPoints(std::string plan, std::string accounts, std::string folder)
    : m_Plan(std::move(plan)), m_Accounts(std::move(accounts)), m_Folder(std::move(folder))
{
}

CCrashPoints::CWriterRun CCrashPoints::RunWriter(const CSaveScenario& scenario, int n, Mode mode, int at)
{
    CForkedChild child;
    CWriterRun run;
    const bool started = child.Start([&](int out) {
        CWriterState& w = g_writer;
        w = CWriterState{};
        w.m_Out = out;
        w.m_Whole = mode == Mode::Whole;
        w.m_CrashAt = mode == Mode::Crash ? at : -1;
        w.m_RefuseAt = mode == Mode::Refuse ? at : -1;
        if (mode == Mode::Cut || mode == Mode::Whole)
            CPowerCut::Install(); // the whole run counts the events a cut may fall after
        if (mode == Mode::Whole)
            CDbConnection::SetTableWatch([](CDbTableUse use, const std::string& table) {
                if (use == CDbTableUse::Write && g_writer.m_Counting && !g_writer.m_Returned && !OfSQLite(table))
                    g_writer.m_TablesWritten.insert(Upper(table));
            });
        g_MainConnection.Open(m_Plan);
        g_AccountsConnection.Open(m_Accounts);
        CDbConnection::SetWriteHook(AtWritePoint);
        CWritingRoutine::SetWatch(WatchWrites);
        SetRoutineStartHook([out, mode, at] {
            WriteLine(out, "depth " + std::to_string(g_MainConnection.TransactionDepth()));
            // The plan as the routine finds it: the change absent. Read in
            // the whole run; each point's run begins from the same set-up.
            if (mode == Mode::Whole)
                WriteLine(out, "before " + DigestOf(g_MainConnection, g_AccountsConnection).Text());
            g_writer.m_Counting = true;
            if (mode == Mode::Cut || mode == Mode::Whole) {
                CPowerCut::CountFrom();
                if (mode == Mode::Cut)
                    CPowerCut::SetCutAt(at, kCut);
            }
        });
        SetRoutineEndHook([mode] {
            g_writer.m_Returned = true;
            if (mode == Mode::Whole)
                WriteLine(g_writer.m_Out, "events " + std::to_string(CPowerCut::Events()));
            if (mode == Mode::Cut)
                CPowerCut::SetCutAt(0, kCut);
        });
        bool saved = false;
        {
            // What the scenario writes before and after its routine is its
            // fixture; CallRoutine leaves the routine's writes to it.
            const CWritingRoutine::Fixture fixture;
            saved = scenario.m_Save(n);
            if (saved)
                WriteLine(out, "+");
            if (scenario.m_Later)
                scenario.m_Later();
        }
        w.m_Counting = false;
        if (mode == Mode::Cut) {
            // The cut after the routine returned and the program told the
            // couple what it told them.
            CPowerCut::Cut();
            _exit(kCut);
        }
        WriteLine(out, "outside-points " + std::to_string(w.m_AfterReturn));
        WriteLine(out, "points " + w.m_Kinds);
        WriteLine(out, "refusable " + std::to_string(w.m_Refusable) + (w.m_Refused ? " refused" : ""));
        for (const std::string& routine : w.m_Routines)
            WriteLine(out, "routine " + routine);
        for (const std::string& table : w.m_TablesWritten)
            WriteLine(out, "table " + table);
        return 0;
    });
    if (!started)
        return run;
    auto after = [](const std::string& line, const char* key) -> const char* {
        const size_t length = std::char_traits<char>::length(key);
        return line.compare(0, length, key) == 0 ? line.c_str() + length : nullptr;
    };
    for (const std::string& line : child.Lines()) {
        if (const char* depth = after(line, "depth ")) {
            run.m_Begun = true;
            ++run.m_Starts;
            run.m_DepthAtStart = std::atoi(depth);
        } else if (const char* digest = after(line, "before ")) {
            run.m_Before = CPlanDigest::FromText(digest);
        } else if (line == "+") {
            run.m_Acknowledged = true;
        } else if (const char* kinds = after(line, "points ")) {
            run.m_Kinds = kinds;
        } else if (const char* count = after(line, "outside-points ")) {
            run.m_AfterReturn = std::atoi(count);
        } else if (const char* refusable = after(line, "refusable ")) {
            run.m_Refusable = std::atoi(refusable);
            run.m_Refused = line.find(" refused") != std::string::npos;
        } else if (const char* events = after(line, "events ")) {
            run.m_Events = std::atoi(events);
        } else if (const char* routine = after(line, "routine ")) {
            run.m_Routines.insert(routine);
        } else if (const char* table = after(line, "table ")) {
            run.m_TablesWritten.insert(table);
        } else if (const char* what = after(line, "outside ")) {
            run.m_Outside += std::string("\n    ") + what;
        } else if (const char* statement = after(line, "stmt ")) {
            const std::string text(statement);
            const size_t space = text.find(' ');
            const long long changed = std::atoll(text.substr(0, space).c_str());
            const std::string sql = space == std::string::npos ? "" : text.substr(space + 1);
            auto [it, fresh] = run.m_Statements.emplace(sql, changed);
            if (!fresh)
                it->second = it->second < 0 || changed < 0 ? std::max(it->second, changed) : it->second + changed;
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

std::string CCrashPoints::PlanFaults(bool checkEarlier, CPlanDigest* now)
{
    try {
        return ReadPlanFaults(checkEarlier, now);
    } catch (const CDbError& e) {
        return std::string("a check could not read the plan: ") + e.what() + "; ";
    }
}

std::string CCrashPoints::ReadPlanFaults(bool checkEarlier, CPlanDigest* now)
{
    // Start-up's check first: it is what the couple's next start does, and
    // it rolls back a journal a cut writer left.
    if (CPlanFile::CheckPlan(m_Plan.c_str()) != CPlanFile::State::Sound)
        return "start-up would call the plan damaged; ";
    if (CPlanFile::CheckAccounts(m_Accounts.c_str()) != CPlanFile::State::Sound)
        return "start-up would call the accounts database damaged; ";
    CDbConnection plan;
    plan.Open(m_Plan);
    CDbConnection accounts;
    accounts.Open(m_Accounts);
    std::string faults;
    const std::string integrity = IntegrityCheck(plan);
    if (integrity != "ok")
        faults += "integrity check: " + integrity + "; ";
    const CPlanDigest digest = DigestOf(plan, accounts);
    if (now)
        *now = digest;
    const std::string content =
        digest.Text() + (checkEarlier ? " after " + std::to_string(m_Acknowledged.size()) : "");
    const auto known = m_FaultsByContent.find(content);
    if (known != m_FaultsByContent.end())
        return faults + known->second;
    std::string held;
    for (const CPlanInvariant& invariant : CSaveScenarios::Invariants())
        held += invariant(plan);
    if (checkEarlier)
        for (const auto& [scenario, n] : m_Acknowledged) {
            const std::string missing = scenario->m_Check(plan, n);
            if (!missing.empty())
                held += "earlier change " + scenario->m_Name + " " + std::to_string(n) + ": " + missing;
        }
    m_FaultsByContent[content] = held;
    return faults + held;
}

std::string CCrashPoints::KeptCopyFaults(const CSaveScenario& scenario, const CPlanDigest& before)
{
    const std::string kept = scenario.m_KeptCopy();
    if (kept.empty())
        return "no copy of the plan it replaces was kept";
    try {
        const CPlanDigest copy = DigestOfFiles(kept, m_Accounts);
        if (!(copy == before))
            return "the kept copy is not the plan it replaces (" + copy.TablesDifferingFrom(before) + ")";
    } catch (const CDbError& e) {
        return std::string("the kept copy cannot be read: ") + e.what();
    }
    return "";
}

void CCrashPoints::JudgeWholeRun(const CSaveScenario& scenario, int n, const CWriterRun& whole)
{
    if (!whole.m_Outside.empty())
        Fault(scenario, "writes outside any writing routine or the scenario's set-up:" + whole.m_Outside);
    const std::set<std::string> named(scenario.m_Routines.begin(), scenario.m_Routines.end());
    if (whole.m_Routines != named) {
        std::string seen;
        for (const std::string& routine : whole.m_Routines)
            seen += " " + routine;
        Fault(scenario, "the routines seen writing (" + (seen.empty() ? std::string(" none") : seen) +
                            " ) are not those it names");
    }
    std::string unchanged;
    for (const auto& [sql, changed] : whole.m_Statements) {
        if (changed > 0) {
            ++m_Count.m_Statements;
            continue;
        }
        if (!m_NoEffectReason || m_NoEffectReason(scenario.m_Name, sql).empty())
            unchanged += "\n    " + sql + (changed < 0 ? " (no rows to count)" : "");
    }
    if (!unchanged.empty())
        Fault(scenario, "statements that changed no row in the scenario, so nothing judges them:" + unchanged);

    // The check must look at every table the routine writes.
    std::set<std::string> read;
    CDbConnection::SetTableWatch([&read](CDbTableUse use, const std::string& table) {
        if (use == CDbTableUse::Read)
            read.insert(Upper(table));
    });
    try {
        CDbConnection plan;
        plan.Open(m_Plan);
        scenario.m_Check(plan, n);
        if (scenario.m_CheckAtOnce)
            scenario.m_CheckAtOnce(plan, n);
    } catch (const CDbError&) {
        // Told where the check runs for its answer.
    }
    CDbConnection::SetTableWatch(nullptr);
    const bool readsSchema = read.count("SQLITE_MASTER") || read.count("SQLITE_SCHEMA");
    std::string unread;
    for (const std::string& table : whole.m_TablesWritten)
        if (!read.count(table) && !readsSchema)
            unread += " " + table;
    if (!unread.empty())
        Fault(scenario, "its check reads no row of what the routine writes in" + unread);
}

CCrashPoints::CAfterPoint CCrashPoints::PlanAfterPoint(const CWriterRun& whole, const CPlanDigest& after)
{
    CAfterPoint point;
    CPlanDigest now;
    point.m_Faults = PlanFaults(true, &now);
    if (!point.m_Faults.empty() && now == CPlanDigest())
        return point;
    point.m_Absent = now == whole.m_Before;
    point.m_Present = now == after;
    point.m_Differs = now.TablesDifferingFrom(after) + "differ from the change made whole, " +
                      now.TablesDifferingFrom(whole.m_Before) + "from the plan before it";
    return point;
}

void CCrashPoints::Run(const CSaveScenario& scenario, int n)
{
    ++m_Count.m_Routines;
    Keep("before");
    const CWriterRun whole = RunWriter(scenario, n, Mode::Whole, -1);
    if (whole.m_Status != 0 || !whole.m_Begun || !whole.m_Acknowledged) {
        Fault(scenario, "the routine never succeeds (exit " + std::to_string(whole.m_Status) +
                            (whole.m_Begun ? ", begun" : ", never begun") + ")" + whole.m_Outside);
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
    JudgeWholeRun(scenario, n, whole);
    const CPlanDigest after = DigestOfFiles(m_Plan, m_Accounts);
    Keep("after");

    // A point's run must reach its routine as the whole run did.
    auto same = [](const CWriterRun& run) { return run.m_Begun && run.m_Starts == 1; };
    const int points = m_Crashes ? static_cast<int>(whole.m_Kinds.size()) : 0;
    for (int point = 0; point < points; ++point) {
        Restore("before");
        const CWriterRun crashed = RunWriter(scenario, n, Mode::Crash, point);
        ++m_Count.m_Points;
        const std::string where = "crash at point " + std::to_string(point) + " of " + whole.m_Kinds + ": ";
        if (crashed.m_Status != kCrashed || !same(crashed)) {
            Fault(scenario, where + "the writer did not do as before (exit " + std::to_string(crashed.m_Status) +
                                (same(crashed) ? "" : ", its routine not reached once") + ")");
            continue;
        }
        const CAfterPoint now = PlanAfterPoint(whole, after);
        if (crashed.m_Acknowledged && !now.m_Present) {
            ++m_Count.m_Lost;
            Fault(scenario, where + "acknowledged, then lost (" + now.m_Differs + ")");
        } else if (!now.m_Absent && !now.m_Present) {
            ++m_Count.m_Half;
            Fault(scenario, where + "half made (" + now.m_Differs + ")");
        } else if (!now.m_Faults.empty()) {
            ++m_Count.m_Half;
            Fault(scenario, where + now.m_Faults);
        }
        if (scenario.m_KeptCopy) {
            const std::string kept = KeptCopyFaults(scenario, whole.m_Before);
            if (!kept.empty())
                Fault(scenario, where + kept);
        }
    }

    // Refused at each statement, commit and copy step in turn: the routine
    // says it failed and the plan is as it was, or (having tried again) it
    // says it saved and the change is whole.
    const int refusable = m_Refusals ? whole.m_Refusable : 0;
    for (int point = 0; point < refusable; ++point) {
        Restore("before");
        const CWriterRun refused = RunWriter(scenario, n, Mode::Refuse, point);
        ++m_Count.m_RefusedPoints;
        const std::string where = "refused at write " + std::to_string(point) + " of " + std::to_string(refusable) + ": ";
        if (refused.m_Status != 0 || !refused.m_Refused || !same(refused)) {
            Fault(scenario, where + "the writer did not go on as the program would (exit " +
                                std::to_string(refused.m_Status) + (refused.m_Refused ? "" : ", nothing refused") +
                                (same(refused) ? "" : ", its routine not reached once") + ")");
            continue;
        }
        const CAfterPoint now = PlanAfterPoint(whole, after);
        if (refused.m_Acknowledged && !now.m_Present) {
            ++m_Count.m_ToldAsSaved;
            Fault(scenario, where + "told as saved, yet not whole (" + now.m_Differs + ")");
        } else if (!refused.m_Acknowledged && !now.m_Absent) {
            ++m_Count.m_RefusedHalf;
            Fault(scenario, where + "told as failed, yet the plan changed (" + now.m_Differs + ")");
        } else if (!now.m_Faults.empty()) {
            ++m_Count.m_RefusedHalf;
            Fault(scenario, where + now.m_Faults);
        }
    }

    // A power cut right after each durability event of the routine, and
    // once it returned: what was synced must hold the change wholly or not
    // at all, and wholly once the routine returned having told it saved.
    const int events = m_PowerCuts ? whole.m_Events : -1;
    for (int point = 1; point <= events + 1; ++point) {
        {
            Restore("before");
            const CWriterRun cut = RunWriter(scenario, n, Mode::Cut, point <= events ? point : 0);
            ++m_Count.m_CutPoints;
            const std::string where = point <= events ? "power cut after sync " + std::to_string(point) + " of " +
                                                            std::to_string(events) + ": "
                                                      : "power cut once the routine returned: ";
            if (cut.m_Status != kCut || !same(cut)) {
                Fault(scenario, where + "the writer did not do as before (exit " + std::to_string(cut.m_Status) + ")");
                continue;
            }
            const CAfterPoint now = PlanAfterPoint(whole, after);
            if (cut.m_Acknowledged && !now.m_Present) {
                ++m_Count.m_CutLost;
                Fault(scenario, where + "acknowledged, then lost (" + now.m_Differs + ")");
            } else if (!now.m_Absent && !now.m_Present) {
                ++m_Count.m_CutHalf;
                Fault(scenario, where + "half made (" + now.m_Differs + ")");
            } else if (!now.m_Faults.empty()) {
                ++m_Count.m_CutHalf;
                Fault(scenario, where + now.m_Faults);
            }
        }
    }
    Restore("after");
    m_Acknowledged.emplace_back(&scenario, n);
}
