// Every routine that writes the plan is known to the crash tests: the
// writing routines found in the sources of the plan model and of the data
// layer's routines that the shell and the companion call are exactly the
// routines the scenarios name. A new routine without a scenario fails here,
// and so does a scenario naming a routine that is gone or does not write.

#include "CSaveScenarios.h"
#include "CWritingRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

const std::string kSources = ORVANTA_SOURCE_DIR;

// The data layer's files whose routines the shell and the companion call to
// write the plan (and the accounts database).
const char* const kShellWriters[] = {
    "data/BirthdayRollOver.cpp", "data/CSettingsSwitches.cpp", "data/CSettingsTable.cpp", "data/CStartupSettings.cpp",
    "data/CrashLog.cpp",         "data/OnceADay.cpp",          "data/SchemaUpgrade.cpp",
    "data/UsageCounters.cpp",    "framework/CHelpStages.cpp",
};

// Files of the data layer that write, but make no change of their own: each
// with the reason.
const std::map<std::string, std::string> kNoChangeOfTheirOwn = {
    {"data/DatabaseRoutines.cpp", "the statement runners every routine writes through"},
    {"data/CFieldDef.cpp", "a column of the schema upgrade, inside ApplyTableDefinitions' transaction"},
    {"data/CTableDef.cpp", "a table of the schema upgrade, inside ApplyTableDefinitions' transaction"},
    {"data/PlanIndexes.cpp", "the indexes the schema upgrade makes inside its transaction"},
};

std::vector<std::string> FilesUnder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSources + "/" + folder))
        if (entry.path().extension() == ".cpp")
            files.push_back(fs::relative(entry.path(), kSources).string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> WalkedFiles()
{
    std::vector<std::string> files;
    for (const std::string& file : FilesUnder("plan"))
        if (file != "plan/PlanChange.cpp") // the change runner itself
            files.push_back(file);
    files.insert(files.end(), std::begin(kShellWriters), std::end(kShellWriters));
    return files;
}

std::string Listed(const std::set<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += "\n  " + name;
    return list;
}

TEST(WritingRoutines, EveryWritingRoutineHasAScenarioAndEveryScenarioNamesOne)
{
    const CWritingRoutines found(kSources, WalkedFiles());
    const std::set<std::string> changes = found.Changes();
    const std::set<std::string> known = found.AllPublic();
    // The scenarios' names are read after the sources, so a routine renamed
    // in both is still found.
    std::set<std::string> named;
    std::string nameless;
    for (const CSaveScenario& scenario : CSaveScenarios::All()) {
        if (scenario.m_Routines.empty())
            nameless += "\n  " + scenario.m_Name;
        named.insert(scenario.m_Routines.begin(), scenario.m_Routines.end());
    }
    std::set<std::string> withoutScenario;
    for (const std::string& routine : changes)
        if (!named.count(routine))
            withoutScenario.insert(routine);
    std::set<std::string> unknown;
    for (const std::string& routine : named)
        if (!known.count(routine))
            unknown.insert(routine);

    // A file that writes but where the reading found no writer is one the
    // reading lost its way in.
    std::set<std::string> unread;
    for (const std::string& file : WalkedFiles()) {
        std::ifstream in(kSources + "/" + file);
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto& writers = found.Writers();
        if (CWritingRoutines::WritesDirectly(code) &&
            std::none_of(writers.begin(), writers.end(), [&](const CWritingRoutine& w) { return w.m_File == file; }))
            unread.insert(file);
    }
    EXPECT_EQ(Listed(unread), "") << "files that write where no writing routine was found";
    EXPECT_EQ(Listed(withoutScenario), "") << "writing routines that no scenario drives";
    EXPECT_EQ(Listed(unknown), "") << "scenarios naming a routine that does not exist or does not write";
    EXPECT_EQ(nameless, "") << "scenarios that name no routine";
    std::printf("writing routines: %zu registered with the crash tests, %zu scenarios\n", changes.size(),
                CSaveScenarios::All().size());
}

// The program's code folders that are not read for writing routines as a
// whole: every other folder's files must not write but through the plan
// model (a form holds no statement that writes the plan).
std::vector<std::string> CodeFolders()
{
    namespace fs = std::filesystem;
    const std::set<std::string> notCode = {"plan", "platform", "tests", "bench", "tools", "resources", "deps", "docs",
                                           "cmake"};
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kSources)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name[0] != '.' && name.rfind("build", 0) != 0 && !notCode.count(name) &&
            fs::exists(entry.path() / "CMakeLists.txt"))
            folders.push_back(name);
    }
    return folders;
}

TEST(WritingRoutines, NoOtherFileOfTheProgramWrites)
{
    const std::vector<std::string> walked = WalkedFiles();
    std::string unwalked;
    for (const std::string& folder : CodeFolders())
        for (const std::string& file : FilesUnder(folder)) {
            if (std::find(walked.begin(), walked.end(), file) != walked.end() || kNoChangeOfTheirOwn.count(file))
                continue;
            std::ifstream in(kSources + "/" + file);
            const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (CWritingRoutines::WritesDirectly(code))
                unwalked += "\n  " + file;
        }
    EXPECT_EQ(unwalked, "") << "files that write the plan but are not read for writing routines";
}

// The reading itself, on a small file of its own: helpers, steps, calls
// through the class and through a helper, and a routine declared private.
TEST(WritingRoutines, TheReadingFindsWritersThroughHelpersAndTellsStepsApart)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("writing routines " + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "CSample.h") << "class CSample {\npublic:\n    static bool Add();\n    static bool Wrap();\n"
                                           "    static void Step(CDbConnection& plan);\n    static int Read();\n"
                                           "private:\n    static bool Hidden();\n};\n";
    std::ofstream(folder / "CSample.cpp")
        << "namespace {\n\nvoid Helper(CDbConnection& plan, const CDbParams& params = {})\n{\n    plan.Execute(\"INSERT {x} (\", params);\n}\n\n} // namespace\n\n"
           "// RunPlanChange( in a comment\nbool CSample::Add()\n{\n    return RunPlanChange(Helper);\n}\n\n"
           "bool CSample::Wrap()\n{\n    return Add();\n}\n\n"
           "void CSample::Step(CDbConnection& plan)\n{\n    Helper(plan);\n}\n\n"
           "int CSample::Read()\n{\n    const char* text = \"ExecuteSql(\";\n    return 0;\n}\n\n"
           "bool CSample::Hidden()\n{\n    return ExecuteSql(g_MainConnection, \"DELETE\");\n}\n\n"
           "bool FreeWriter()\n{\n    CSample::Step(g_MainConnection);\n    return true;\n}\n";
    const CWritingRoutines found(folder.string(), {"CSample.cpp"});
    EXPECT_EQ(found.Changes(), (std::set<std::string>{"CSample::Add", "CSample::Wrap", "FreeWriter"}));
    EXPECT_EQ(found.AllPublic(), (std::set<std::string>{"CSample::Add", "CSample::Step", "CSample::Wrap", "FreeWriter"}));
    fs::remove_all(folder);
}

} // namespace
