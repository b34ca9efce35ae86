/*
 * Forks a child that tries the named lock, reports 'y' or 'n' through a pipe and then pauses until
 * it is killed.
 */
#include "tests/support/LockHolder.h"

#include "platform/shell/CNamedLock.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

pid_t StartLockHolder(const char* name)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        CNamedLock lock(name);
        const char answer = lock.Acquire() ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1)
            _exit(2);
        for (;;)
            pause();
    }
    close(ready[1]);
    char answer = 0;
    // read blocks until the child writes or exits; a failed fork (-1) never reads, so a returned
    // pid always means the lock is held.
    const bool ok = pid > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
    close(ready[0]);
    if (!ok) {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return -1;
    }
    return pid;
}
