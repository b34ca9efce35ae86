#pragma once
// Another process that holds a named lock, as a running companion does:
// it takes the lock, says so, and waits to be killed.

#include <sys/types.h>

// The holder's process id once it holds the lock; -1 when it could not.
// The caller kills it (SIGKILL) and reaps it (waitpid).
pid_t StartLockHolder(const char* name);
