/*
 * Keeps the list of save scenarios and plan invariants that each subsystem's file fills at
 * start-up, and runs a scenario's routine between the optional start and end hooks. Every check
 * helper returns "" when all is well, or a message ending in "; ", so several results can be
 * joined into one report. Wipe notes are KILL rows in Settings: they are written through the main
 * connection during a set-up and read back from the plan under check.
 */
#include "CSaveScenarios.h"

#include "PlanWrites.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CWritingRoutine.h"
#include "platform/db/CDbRecordset.h"

#include <cstdlib>

namespace {

std::function<void()>& RoutineStartHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& RoutineEndHook()
{
    static std::function<void()> hook;
    return hook;
}

std::string WipeNote(const std::string& what)
{
    return "KillWiped " + what;
}

} // namespace

// Built on first use, so a static Add in another file's start-up code finds the vector
// constructed, whatever order the files initialize in.
std::vector<CSaveScenario>& CSaveScenarios::All()
{
    static std::vector<CSaveScenario> scenarios;
    return scenarios;
}

std::vector<CPlanInvariant>& CSaveScenarios::Invariants()
{
    static std::vector<CPlanInvariant> invariants;
    return invariants;
}

CSaveScenarios::Add::Add(std::vector<CSaveScenario> scenarios, std::vector<CPlanInvariant> invariants)
{
    for (CSaveScenario& s : scenarios)
        All().push_back(std::move(s));
    for (CPlanInvariant& i : invariants)
        Invariants().push_back(std::move(i));
}

bool CallRoutine(const std::function<bool()>& routine)
{
    // The start hook runs before the UnderTest scope opens, and the end hook after it closes; an
    // empty hook is skipped.
    if (RoutineStartHook())
        RoutineStartHook()();
    bool done = false;
    {
        // The scenario's set-up around it is no part of the routine's writes.
        const CWritingRoutine::UnderTest underTest;
        done = routine();
    }
    if (RoutineEndHook())
        RoutineEndHook()();
    return done;
}

void SetRoutineStartHook(std::function<void()> hook)
{
    RoutineStartHook() = std::move(hook);
}

void SetRoutineEndHook(std::function<void()> hook)
{
    RoutineEndHook() = std::move(hook);
}

std::string ExpectCount(CDbConnection& plan, const std::string& sql, const CDbParams& params, long long expected)
{
    long long got = CountOf(plan, sql, params);
    if (got == expected)
        return "";
    return sql + " gave " + std::to_string(got) + ", not " + std::to_string(expected) + "; ";
}

std::string KillName(int n, const std::string& word)
{
    // KillName(12, "Edited") gives "Kill Edited 12" and KillName(3) gives "Kill 3", so the number
    // always ends the name, where ChangeNumberIn looks for it.
    return word.empty() ? "Kill " + std::to_string(n) : "Kill " + word + " " + std::to_string(n);
}

std::string Faults(long long count, const std::string& what)
{
    return count == 0 ? "" : std::to_string(count) + " " + what + "; ";
}

bool MarkWiped(const std::string& what, int n)
{
    try {
        CDbTransaction transaction(g_MainConnection);
        // Deleting first keeps one note per name, so a later change's note replaces an earlier one
        // and WipedBy reads only the latest.
        g_MainConnection.Execute("DELETE FROM Settings WHERE Name=?", {WipeNote(what)});
        g_MainConnection.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('KILL', ?, ?)",
                                 {WipeNote(what), std::to_string(n)});
        transaction.Commit();
        return true;
    } catch (const CDbError&) {
        return false;
    }
}

int WipedBy(CDbConnection& plan, const std::string& what)
{
    CDbRecordset note;
    note.Open(plan, "SELECT Value1 FROM Settings WHERE Name=?", {WipeNote(what)});
    return note.IsEOF() ? -1 : std::atoi(note.GetField("Value1").AsText().c_str());
}

std::string UnlessWiped(CDbConnection& plan, const std::string& what, int n, const std::string& missing)
{
    // Only a wipe strictly after n excuses change n. If change 5 is missing, a note from change 7
    // gives "", while a note from 5 or 3 keeps the fault.
    return missing.empty() || WipedBy(plan, what) > n ? "" : missing;
}

bool ResetSetting(const std::string& name, const std::string& value, int n)
{
    // The note is committed before the value is set back, so a reset that reached the plan already
    // has its note; if the note fails, && skips the reset.
    return MarkWiped(name, n) &&
           ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1=? WHERE Name=?", {value, name});
}

std::string SettingIs(CDbConnection& plan, const std::string& name, const std::string& value, int n)
{
    return UnlessWiped(plan, name, n,
                       ExpectCount(plan, "SELECT count(*) AS n FROM Settings WHERE Name=? AND Value1=?", {name, value},
                                   1));
}

int ChangeNumberIn(const std::string& text)
{
    const size_t space = text.rfind(' ');
    // Only texts starting with "Kill " count, and the number is read after the last space, so
    // "Kill Sort 12" and "Kill 12" both give 12.
    if (text.rfind("Kill ", 0) != 0 || space == std::string::npos)
        return -1;
    return std::atoi(text.c_str() + space + 1);
}

std::string LatestIsAtLeast(CDbConnection& plan, const std::string& sql, int n)
{
    CDbRecordset row;
    row.Open(plan, sql);
    // A query with no row gives "(no row)", which ChangeNumberIn reads as -1, so the check fails
    // for any n of 0 or more.
    const std::string value = row.IsEOF() ? "(no row)" : row.GetField("v").AsText();
    return ChangeNumberIn(value) >= n ? "" : sql + " gave " + value + "; ";
}
