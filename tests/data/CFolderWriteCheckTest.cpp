// The check start-up runs before it relies on writing a folder: a folder
// that may not be written and one without room are told apart from a
// writable one, and the check leaves nothing behind. The refusals are real:
// a child checks as "nobody" (root writes through any mode bits) or under a
// file-size limit that fails its writes as a full disk does.

#include "data/CFolderWriteCheck.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Result = CFolderWriteCheck::Result;

namespace {

// The check's result in a child process set up by prepare.
Result CheckInChild(const std::function<bool()>& prepare, const std::function<Result()>& check)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (!prepare())
            _exit(100);
        _exit(static_cast<int>(check()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 100) << "the child could not be set up";
    return static_cast<Result>(WEXITSTATUS(status));
}

bool BecomeNobody()
{
    return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
}

// Lets "nobody" reach the folder through the test's own folders.
void OpenThePathTo(const fs::path& folder)
{
    fs::path temp = fs::temp_directory_path();
    for (fs::path dir = folder; dir != temp && dir.has_relative_path(); dir = dir.parent_path())
        fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
}

bool Empty(const fs::path& folder)
{
    return fs::is_empty(folder);
}

} // namespace

TEST(FolderWriteCheck, AWritableFolderIsMadeWhenMissingAndLeftEmpty)
{
    CTempFolder temp;
    fs::path folder = temp.File("data/Orvanta/Database");
    EXPECT_EQ(CFolderWriteCheck::Check(folder.c_str(), 1024), Result::Writable);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(Empty(folder)) << "the probe is removed";
}

TEST(FolderWriteCheck, AFolderThatMayNotBeWrittenIsReadOnly)
{
    CTempFolder temp;
    fs::path folder = temp.File("config/Kestrovan");
    fs::create_directories(folder);
    fs::path settings = folder / "Orvanta.conf";
    std::ofstream(settings) << "[General]\n";
    OpenThePathTo(folder);

    // The folder itself, and a folder still to be made inside it.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(CheckInChild(BecomeNobody, [&] { return CFolderWriteCheck::Check(folder.c_str(), 0); }),
              Result::ReadOnly);
    EXPECT_EQ(CheckInChild(BecomeNobody, [&] { return CFolderWriteCheck::Check((folder / "Database").c_str(), 0); }),
              Result::ReadOnly);
    fs::permissions(folder, fs::perms::all, fs::perm_options::add);

    // A writable folder whose settings file may not be written.
    fs::permissions(settings, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    EXPECT_EQ(CheckInChild(BecomeNobody,
                           [&] { return CFolderWriteCheck::CheckWithFile(folder.c_str(), settings.c_str(), 0); }),
              Result::ReadOnly);
    EXPECT_EQ(CheckInChild(BecomeNobody,
                           [&] { return CFolderWriteCheck::CheckWithFile(folder.c_str(), (folder / "new.conf").c_str(),
                                                                         0); }),
              Result::Writable);
    EXPECT_TRUE(fs::exists(settings));
    fs::permissions(settings, fs::perms::owner_write, fs::perm_options::add);
}

TEST(FolderWriteCheck, AFolderWithoutRoomIsFull)
{
    CTempFolder temp;
    fs::path folder = temp.File("data");
    fs::create_directories(folder);
    // No file may grow at all: the probe's write fails as on a full disk.
    auto noRoom = [] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    EXPECT_EQ(CheckInChild(noRoom, [&] { return CFolderWriteCheck::Check(folder.c_str(), 0); }), Result::Full);
    EXPECT_TRUE(Empty(folder));

    // Room the disk does not have.
    struct statvfs fs {};
    ASSERT_EQ(statvfs(folder.c_str(), &fs), 0);
    std::uintmax_t free = static_cast<std::uintmax_t>(fs.f_bavail) * fs.f_frsize;
    EXPECT_EQ(CFolderWriteCheck::Check(folder.c_str(), free + (std::uintmax_t{1} << 40)), Result::Full);
}

TEST(FolderWriteCheck, APathThroughAFileIsUnusable)
{
    CTempFolder temp;
    std::ofstream(temp.File("file")) << "x";
    EXPECT_EQ(CFolderWriteCheck::Check(temp.File("file/Orvanta").c_str(), 0), Result::Unusable);
}
