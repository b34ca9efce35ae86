// No subsystem folder reads another subsystem's tables: what two
// subsystems share, one reads through the plan model's routines, and the
// plan's settings and help rows through the data layer's.

#include "CForeignReads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// SubsystemOfPlanFolder never returns "companion", so every read of a plan table from that folder
// is reported.
const char* const kSubsystems[] = {"guests", "summary", "budget", "catering", "seating",
                                   "ceremony", "suppliers", "online", "companion"};

std::string FileText(const std::filesystem::path& path)
{
    // Binary mode keeps the text exactly as stored, without newline translation.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsSource(const std::filesystem::path& path)
{
    return path.extension() == ".cpp" || path.extension() == ".h";
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(ForeignReads, NoSubsystemFolderReadsAnotherSubsystemsTables)
{
    // The source root is given at build time by ORVANTA_SOURCE_DIR.
    const std::filesystem::path root(ORVANTA_SOURCE_DIR);
    std::vector<std::string> faults;
    int files = 0;
    for (const char* subsystem : kSubsystems)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / subsystem)) {
            if (!entry.is_regular_file() || !IsSource(entry.path()))
                continue;
            ++files;
            // generic_string uses '/' separators, so reported names look the same on every
            // platform.
            const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
            for (const std::string& fault : CForeignReads::InSource(subsystem, FileText(entry.path())))
                faults.push_back(name + ":" + fault);
        }
    // Makes sure a wrong root cannot pass by scanning nothing.
    EXPECT_GT(files, 100) << "the subsystem folders were not found under " << root;
    EXPECT_TRUE(faults.empty()) << "reads of another subsystem's tables (ask a read routine of plan/):\n"
                                << Joined(faults);
}

// The cases cover a read split over several literals and lines, lowercase SQL, a table name joined
// on at run time, comments with a '"' character literal, a write statement and a helper-chosen
// table. An empty expected string means no faults.
TEST(ForeignReads, APlantedReadIsCaughtAndAnOwnOneIsNot)
{
    const struct {
        const char* subsystem;
        const char* source;
        const char* found;
    } cases[] = {
        {"seating", "rs.Open(g_MainConnection, \"SELECT ID FROM Guests WHERE SeatingRequired='Yes'\");",
         "1: reads Guests (plan/guests)\n"},
        // Split over literals and lines, the second table only in a JOIN.
        {"budget", "OpenRecordset(rows, \"SELECT c.Name, g.FirstName FROM Costs c \"\n"
                   "                    \"JOIN Guests g ON g.ID = c.PayerID\");",
         "1: reads Guests (plan/guests)\n"},
        {"summary", "Read(\"select Value1 from settings where Name=?\", {name});",
         "1: reads Settings (the data layer's)\n"},
        {"companion", "// the list\nOpenRecordset(rs, CString(\"SELECT * FROM \") + \"CheckListItems\");",
         "2: reads CheckListItems (plan/checklist)\n"},
        {"guests", "OpenRecordset(rs, \"SELECT * FROM Guests WHERE FamilyID=0 ORDER BY ID\");", ""},
        {"guests", "Label(\"Please select a guest from the list below\");", ""},
        {"guests", "// SELECT * FROM Costs\n/* SELECT * FROM Settings */ char c = '\"';", ""},
        {"catering", "plan.Execute(\"UPDATE Guests SET Reception='No'\");", ""},
        {"ceremony", "Open(CString::Formatted(\"SELECT * FROM %s ORDER BY MyIndex\", Table(\"Vows\")));", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Joined(CForeignReads::InSource(c.subsystem, c.source)), c.found) << c.source;
}

// The owners are derived from the plan's tables and the plan model's
// folders that write them; a table written by several (a guest's removal
// takes its seat and party places) has the one named here.
TEST(ForeignReads, EveryTableOfThePlanHasTheOwnerThatWritesIt)
{
    const std::filesystem::path root(ORVANTA_SOURCE_DIR);
    std::vector<std::string> defined =
        CForeignReads::TablesDefinedIn(FileText(root / "resources" / "CurrentDB.txt"));
    std::vector<std::string> mapped;
    for (const auto& [table, folder] : CForeignReads::PlanFolderOfTable())
        mapped.push_back(table);
    // The map iterates in sorted key order, so sorting the definitions makes the vectors equal
    // only when they hold the same tables with no repeats.
    std::sort(defined.begin(), defined.end());
    EXPECT_EQ(defined, mapped);

    std::map<std::string, std::set<std::string>> writers; // table -> folders
    // Each table written in a folder's sources gets that folder's name added as one of its
    // writers.
    auto scan = [&](const std::filesystem::path& folder, const std::string& name) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                for (const std::string& table : CForeignReads::TablesWrittenIn(FileText(entry.path())))
                    writers[table].insert(name);
    };
    for (const auto& entry : std::filesystem::directory_iterator(root / "plan"))
        if (entry.is_directory())
            scan(entry.path(), entry.path().filename().string());
    // The data and framework layers are recorded as "", which matches the owner PlanFolderOfTable
    // gives their tables.
    for (const char* layer : {"data", "framework"})
        scan(root / layer, "");
    for (const auto& [table, folder] : CForeignReads::PlanFolderOfTable()) {
        auto found = writers.find(table);
        if (found == writers.end())
            continue; // named through a helper alone, or never written
        // The owner named in the map must be one of the folders that actually write the table;
        // other writers may be present too.
        EXPECT_TRUE(found->second.count(folder)) << table << " is not written by its owner " << folder;
        // A nonempty owner folder must map to a subsystem, or InSource could not tell which
        // subsystem owns its tables.
        EXPECT_TRUE(folder.empty() || !CForeignReads::SubsystemOfPlanFolder(folder).empty()) << folder;
    }
}
