/*
 * Keeps the names of writing routines seen during the tests: each new name is appended once per
 * process to this program's list file in the shared folder, and AllNoted reads every program's
 * list back. A program a test starts leaves a log of "routine " and "outside " lines.
 * TakeProgramLog moves its routines into these notes, fails the running test for each outside
 * write, and deletes the log. One mutex guards both the set of names already noted and the append
 * to the list file.
 */
#include "CWritesSeen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace writes_seen {

namespace {

std::mutex g_lock;

// The name is the executable's file name plus the process id, for example "tests.1234.txt", so
// programs running at once never share a file; empty when no folder is set, and a folder that
// cannot be created is not reported.
std::string ListFile()
{
    const std::string folder = Folder();
    if (folder.empty())
        return "";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string program = std::filesystem::path(std::filesystem::read_symlink("/proc/self/exe", ec)).filename();
    return folder + "/" + program + "." + std::to_string(::getpid()) + ".txt";
}

} // namespace

std::string Folder()
{
    if (const char* folder = std::getenv("ORVANTA_WRITERS_SEEN"))
        return folder;
    return ORVANTA_WRITERS_SEEN_FOLDER;
}

void NoteRoutine(const std::string& name)
{
    static std::set<std::string> noted;
    std::lock_guard<std::mutex> hold(g_lock);
    // The name joins the set before the folder is checked, so a name seen while no folder is set
    // is never written later.
    if (!noted.insert(name).second)
        return;
    const std::string list = ListFile();
    if (list.empty())
        return;
    std::ofstream(list, std::ios::app) << name << "\n";
}

std::set<std::string> AllNoted()
{
    std::set<std::string> names;
    const std::string folder = Folder();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return names;
    // Lines from every program's file merge into one set, so a routine several programs noted
    // appears once.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                names.insert(line);
    }
    return names;
}

std::string NewProgramLog()
{
    static std::atomic<int> count{0};
    // The process id and a per-process counter make each call's name differ from every earlier
    // one.
    return (std::filesystem::temp_directory_path() /
            ("orvanta-writes-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".log"))
        .string();
}

void TakeProgramLog(const std::string& path)
{
    std::ifstream in(path);
    std::string outside;
    for (std::string line; std::getline(in, line);) {
        // Both prefixes are eight characters long, which is why substr(8) leaves just the name.
        if (line.rfind("routine ", 0) == 0)
            NoteRoutine(line.substr(8));
        else if (line.rfind("outside ", 0) == 0)
            outside += "\n  " + line.substr(8);
    }
    in.close();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // Outside writes are reported only while a test is running; a log taken outside any test drops
    // them.
    if (!outside.empty() && ::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "the program wrote outside any writing routine:" << outside;
}

} // namespace writes_seen
