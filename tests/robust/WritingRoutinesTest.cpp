// Every routine that writes the plan is known to the crash tests, whatever
// its shape: what runs says so, not how the sources look. Each write a test
// program makes belongs to a writing routine (CWritingRoutine, opened by
// the routine itself) or to the test's own fixture, or that test fails
// (tests/support/CWritesSeen.h). The crash tests hold each scenario's run
// to the routines it names, and once every test program has run, every
// routine seen writing in any of them, the real programs of the end-to-end
// tests included, must be named by a scenario.

#include "CSaveScenarios.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CWritingRoutine.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CWritesSeen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace {

const std::string kSources = ORVANTA_SOURCE_DIR;

// Routines seen writing that need no scenario of their own, each with the
// reason.
const std::map<std::string, std::string> kNoScenarioNeeded = {
};

// The routines seen writing that no scenario names.
std::set<std::string> WithoutScenario(const std::set<std::string>& seen)
{
    std::set<std::string> named;
    for (const CSaveScenario& scenario : CSaveScenarios::All())
        named.insert(scenario.m_Routines.begin(), scenario.m_Routines.end());
    std::set<std::string> without;
    for (const std::string& routine : seen)
        if (!named.count(routine) && !kNoScenarioNeeded.count(routine))
            without.insert(routine);
    return without;
}

std::string Listed(const std::set<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += "\n  " + name;
    return list;
}

TEST(WritingRoutines, EveryScenarioNamesTheRoutinesItDrives)
{
    std::string nameless;
    for (const CSaveScenario& scenario : CSaveScenarios::All())
        if (scenario.m_Routines.empty())
            nameless += "\n  " + scenario.m_Name;
    EXPECT_EQ(nameless, "") << "scenarios that name no routine";
    std::string reasonless;
    for (const auto& [routine, reason] : kNoScenarioNeeded)
        if (reason.empty())
            reasonless += "\n  " + routine;
    EXPECT_EQ(reasonless, "");
}

// Run by CTest once every other test has run (see CMakeLists.txt).
TEST(WritingRoutinesSeen, EveryRoutineSeenWritingInAnyTestProgramHasAScenario)
{
    const std::set<std::string> seen = writes_seen::AllNoted();
    EXPECT_EQ(Listed(WithoutScenario(seen)), "")
        << "writing routines seen in the test programs (lists in " << writes_seen::Folder()
        << ") that no crash scenario drives";
    std::printf("writing routines: %zu seen writing across the test programs, %zu scenarios\n", seen.size(),
                CSaveScenarios::All().size());
}

// Three shapes of writer that a reading of the sources missed, each
// writing two statements in two commits: a step that takes a connection,
// called with the plan's; a routine defined in a header; statements run
// through a pointer. Each is caught as it runs: the first and the last
// write outside any routine, the second is a routine no scenario names.
struct CHeaderWriter {
    static bool Store(const std::string& name)
    {
        const CWritingRoutine routine;
        return ExecuteSql(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('Shape', ?, '1')",
                          {name}) &&
               ExecuteSql(g_MainConnection, "UPDATE Settings SET Value1='2' WHERE Name=?", {name});
    }
};

void StepOnTheConnection(CDbConnection& plan, const std::string& name)
{
    plan.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('Shape', ?, '1')", {name});
    plan.Execute("UPDATE Settings SET Value1='2' WHERE Name=?", {name});
}

std::vector<std::string> g_outside;
std::set<std::string> g_routines;

void Capture(const CWritingRoutine::CWriter& writer, const std::string& what)
{
    if (!writer.m_Routine.empty())
        g_routines.insert(writer.m_Routine);
    else if (!writer.m_Fixture)
        g_outside.push_back(what);
}

TEST(WritingRoutines, WritersOfEveryShapeAreCaughtAsTheyRun)
{
    CTempFolder temp;
    CDbConnection::CreateEmpty(temp.File("plan.mdb"));
    {
        const CWritingRoutine::Fixture fixture;
        CDbConnection setUp;
        setUp.Open(temp.File("plan.mdb"));
        setUp.Execute("CREATE TABLE Settings (ID INTEGER PRIMARY KEY, Type TEXT, Name TEXT, Value1 TEXT)");
    }
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_MainConnection.Open(temp.File("plan.mdb"));
    g_outside.clear();
    g_routines.clear();
    CWritingRoutine::SetWatch(Capture);
    StepOnTheConnection(g_MainConnection, "step");
    CHeaderWriter::Store("header");
    CDbConnection* plan = &g_MainConnection;
    plan->Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('Shape', 'pointer', '1')");
    plan->Execute("UPDATE Settings SET Value1='2' WHERE Name='pointer'");
    CWritingRoutine::SetWatch(nullptr);
    g_MainConnection.Close();
    EXPECT_EQ(g_outside.size(), 4u) << "the step's two statements and the pointer's two";
    EXPECT_EQ(g_routines, std::set<std::string>{"{anonymous}::CHeaderWriter::Store"});
    EXPECT_EQ(WithoutScenario(g_routines), g_routines) << "no scenario names the header's writer";
}

// A form holds no statement that writes the plan: the program's code
// folders other than the plan model and the data layer write nothing
// directly (the run-time watch finds a write that slips through; this keeps
// the layers as they are meant).
bool WritesDirectly(const std::string& code)
{
    static const std::regex writes(
        R"(\.Execute\s*\(|->Execute\s*\(|\.ExecuteInsert\s*\(|\bExecuteSql\s*\(|\bInsertAndGetId\s*\(|\bRunPlanChange\s*\(|\bCDbTransaction\b|\bBeginTrans\s*\(|\.RestoreFrom\s*\()");
    return std::regex_search(code, writes);
}

TEST(WritingRoutines, NoFileOutsideThePlanModelAndTheDataLayerWrites)
{
    namespace fs = std::filesystem;
    const std::set<std::string> writers = {"plan", "data", "platform", "tests", "bench", "tools", "resources",
                                           "deps", "docs", "cmake"};
    // Files of other folders that write through the data layer's own
    // routines, each with the reason.
    const std::map<std::string, std::string> allowed = {
        {"framework/CHelpStages.cpp", "the tutorial stages, a data routine kept beside the help screens"},
    };
    std::string found;
    for (const auto& folder : fs::directory_iterator(kSources)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || name[0] == '.' || name.rfind("build", 0) == 0 || writers.count(name) ||
            !fs::exists(folder.path() / "CMakeLists.txt"))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
                continue;
            const std::string file = fs::relative(entry.path(), kSources).string();
            std::ifstream in(entry.path());
            const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (WritesDirectly(code) && !allowed.count(file))
                found += "\n  " + file;
        }
    }
    EXPECT_EQ(found, "") << "files that write the plan outside the plan model and the data layer";
}

} // namespace
