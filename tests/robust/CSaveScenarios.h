#pragma once
// The save routines the kill loop drives, one entry per routine of the plan
// model. Each subsystem's scenarios live in a file of their own
// (SaveScenarios<Subsystem>.cpp) and join the list as the test program
// starts.

#include "platform/db/CDbConnection.h"

#include <functional>
#include <string>
#include <vector>

struct CSaveScenario {
    std::string m_Name;
    // Makes change number n: prepares what the change needs first (that is
    // not acknowledged), then calls the routine under test. True once the
    // routine reported its change committed. Every name it writes carries n,
    // so no two changes touch the same rows.
    std::function<bool(int n)> m_Save;
    // What of an acknowledged change n is missing or wrong in the plan; ""
    // when all of it is there.
    std::function<std::string(CDbConnection& plan, int n)> m_Check;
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

// Helpers for the checks: "" when the count is as expected, else a line
// that names the query and what it gave.
std::string ExpectCount(CDbConnection& plan, const std::string& sql, const CDbParams& params, long long expected);
// "Kill <n>": the name every scenario gives the rows of change n, with an
// optional word of its own ("Kill Edited 12").
std::string KillName(int n, const std::string& word = "");
