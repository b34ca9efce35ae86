/*
 * Checks a lock, named by a plain word, that processes share. A lock held by a helper process from
 * StartLockHolder shows in IsHeldByAnother and makes Acquire fail here. A holder that was killed
 * leaves its file behind but no longer counts. The lock this process holds is not another's, and
 * it is let go when its object leaves scope. Names that are empty or carry path parts are refused.
 */
#include "platform/shell/CNamedLock.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/LockHolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

TEST(CNamedLockTest, HeldByAnotherProcessUntilItDies)
{
    CTempFolder temp;
    EXPECT_FALSE(CNamedLock::IsHeldByAnother("OrvantaCheckList")) << "no lock file yet";

    const pid_t holder = StartLockHolder("OrvantaCheckList");
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(CNamedLock::IsHeldByAnother("OrvantaCheckList"));
    EXPECT_TRUE(CNamedLock::IsHeldByAnother("OrvantaCheckList")) << "asking must not take the lock";
    EXPECT_FALSE(CNamedLock::IsHeldByAnother("OrvantaV1"));
    CNamedLock second("OrvantaCheckList");
    EXPECT_FALSE(second.Acquire()) << "two companions at once";

    // SIGKILL leaves the holder no chance to remove its lock file, and waitpid makes sure it has
    // exited before the checks below run.
    kill(holder, SIGKILL); // dies without cleaning up
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(CNamedLock::LockFilePath("OrvantaCheckList").ToUtf8()));
    EXPECT_FALSE(CNamedLock::IsHeldByAnother("OrvantaCheckList")) << "a dead holder's file still counted";
    EXPECT_TRUE(second.Acquire());
}

TEST(CNamedLockTest, OwnLockIsNotAnotherAndIsReleased)
{
    CTempFolder temp;
    {
        CNamedLock lock("OrvantaCheckList");
        ASSERT_TRUE(lock.Acquire());
        EXPECT_TRUE(lock.Acquire()) << "taking it again while held";
        EXPECT_FALSE(CNamedLock::IsHeldByAnother("OrvantaCheckList"));
        CNamedLock rival("OrvantaCheckList");
        EXPECT_FALSE(rival.Acquire());
    }
    // The helper can take the lock only if the scope above released it, and the test reads a pid
    // of zero or less as the helper failing.
    const pid_t holder = StartLockHolder("OrvantaCheckList");
    EXPECT_GT(holder, 0) << "the lock was not let go when its owner went";
    if (holder > 0) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
}

TEST(CNamedLockTest, OnlyPlainNames)
{
    CTempFolder temp;
    for (const char* name : {"", ".", "..", "../OrvantaCheckList", "a/b"}) {
        CNamedLock lock(name);
        EXPECT_FALSE(lock.Acquire()) << name;
        EXPECT_FALSE(CNamedLock::IsHeldByAnother(name)) << name;
    }
}
