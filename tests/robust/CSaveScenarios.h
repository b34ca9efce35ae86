#pragma once
// The save routines the crash tests drive, one scenario per change a user
// makes. Each subsystem's scenarios live in a file of their own
// (SaveScenarios<Subsystem>.cpp) and join the list as the test program
// starts. Every writing routine of the plan model and of the data layer's
// shell routines is named by a scenario (WritingRoutinesTest holds the list
// against the sources).

#include "platform/db/CDbConnection.h"

#include <functional>
#include <string>
#include <vector>

struct CSaveScenario {
    std::string m_Name;
    // The routines the change goes through, by qualified name
    // ("CGuestRemoval::RemoveGuest", or "RecordHit" for a free function).
    std::vector<std::string> m_Routines;
    // Makes change number n: prepares what the change needs first (that is
    // not acknowledged), then calls the routines through CallRoutine, once.
    // True once the routine reported its change committed. Every name it
    // writes carries n, so no two changes touch the same rows.
    std::function<bool(int n)> m_Save;
    // What of an acknowledged change n is missing or wrong in the plan; ""
    // when all of it is there.
    std::function<std::string(CDbConnection& plan, int n)> m_Check;
    // What the program goes on to do once it told the user (nothing for
    // every real routine; a faulty one that commits late does it here).
    std::function<void()> m_Later = {};
};

// What must hold whatever moment a writer died at (no half of any change);
// "" when it holds, else what does not.
using CPlanInvariant = std::function<std::string(CDbConnection& plan)>;

class CSaveScenarios {
public:
    static std::vector<CSaveScenario>& All();
    static std::vector<CPlanInvariant>& Invariants();

    // A file's scenarios and invariants, added while the program starts:
    // `static CSaveScenarios::Add added({...}, {...});`
    struct Add {
        Add(std::vector<CSaveScenario> scenarios, std::vector<CPlanInvariant> invariants = {});
    };
};

// Runs the routine under test: what a scenario did before is its set-up,
// what happens from here on is the change. A crash test's writer is told
// as the routine begins (SetRoutineStartHook), so that it counts kills and
// crash points inside the routine only.
bool CallRoutine(const std::function<bool()>& routine);
void SetRoutineStartHook(std::function<void()> hook);

// Helpers for the checks: "" when the count is as expected, else a line
// that names the query and what it gave.
std::string ExpectCount(CDbConnection& plan, const std::string& sql, const CDbParams& params, long long expected);
// "Kill <n>": the name every scenario gives the rows of change n, with an
// optional word of its own ("Kill Edited 12").
std::string KillName(int n, const std::string& word = "");
// "" when no row breaks the rule, else the count and what they are.
std::string Faults(long long count, const std::string& what);

// Changes that wipe what others made (a whole list cleared, a setting set
// back) note in their set-up, in a row of their own, that change n is about
// to wipe it; a check of an earlier change then lets it go. False when the
// note could not be written.
bool MarkWiped(const std::string& what, int n);
// The change that last wiped what, -1 for none.
int WipedBy(CDbConnection& plan, const std::string& what);
// missing, unless a change after n wiped what.
std::string UnlessWiped(CDbConnection& plan, const std::string& what, int n, const std::string& missing);

// For a change that sets a flag of the Settings table: its set-up sets the
// row named name back to value (noting the wipe first), and its check finds
// the value the change stored unless a later set-up set it back.
bool ResetSetting(const std::string& name, const std::string& value, int n);
std::string SettingIs(CDbConnection& plan, const std::string& name, const std::string& value, int n);

// The number of the change a text names at its end ("Kill Sort 12": 12);
// -1 when it names none.
int ChangeNumberIn(const std::string& text);
// For a value each change writes over: "" when the query's value v names
// change n or a later one.
std::string LatestIsAtLeast(CDbConnection& plan, const std::string& sql, int n);
