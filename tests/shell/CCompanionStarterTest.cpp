// The companion is started from beside the planner only when it exists
// there and no running companion holds its lock.

#include "platform/shell/CNamedLock.h"
#include "shell/CCompanionStarter.h"

#include "tests/support/CTempFolder.h"
#include "tests/support/LockHolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Records each path it is asked to start and reports success, so nothing is actually run.
class CFakeLauncher : public IProgramLauncher {
public:
    bool Start(const CString& path) override
    {
        m_Started.push_back(path.ToUtf8());
        return true;
    }
    std::vector<std::string> m_Started;
};

} // namespace

TEST(CCompanionStarterTest, StartedOnlyWhenPresentAndNotRunning)
{
    CTempFolder temp;
    CFakeLauncher launcher;
    CString folder(temp.Path().c_str());

    // The folder is still empty, so there is no program to start.
    EXPECT_FALSE(CCompanionStarter::StartIfNotRunning(launcher, folder)) << "no companion program yet";
    EXPECT_TRUE(launcher.m_Started.empty());

    // Writing a file of the companion's name beside the planner is enough for it to be started.
    std::ofstream(temp.File("OrvantaCheckList")) << "#!/bin/sh\n";
    EXPECT_TRUE(CCompanionStarter::StartIfNotRunning(launcher, folder));
    EXPECT_EQ(launcher.m_Started, std::vector<std::string>{temp.File("OrvantaCheckList")});

    // A child process holds the lock named kCompanionName. While it lives, no start is made.
    pid_t companion = StartLockHolder(kCompanionName);
    ASSERT_GT(companion, 0);
    EXPECT_FALSE(CCompanionStarter::StartIfNotRunning(launcher, folder)) << "a second companion";
    // Killing the child and waiting for it releases the lock before the next attempt.
    kill(companion, SIGKILL);
    waitpid(companion, nullptr, 0);
    EXPECT_EQ(launcher.m_Started.size(), 1u);

    EXPECT_TRUE(CCompanionStarter::StartIfNotRunning(launcher, folder)) << "a companion that died holds nothing";
}
