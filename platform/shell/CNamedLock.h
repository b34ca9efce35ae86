#pragma once
// A lock that a running program holds under a name, so another program can
// tell whether it runs (the planner asks after the companion this way). The
// lock is a file under the user's config folder locked by the kernel: it is
// let go when the holder exits or dies, so a stale file never counts.

#include "platform/text/CString.h"

class CNamedLock {
public:
    explicit CNamedLock(const CString& name);
    ~CNamedLock();
    CNamedLock(const CNamedLock&) = delete;
    CNamedLock& operator=(const CNamedLock&) = delete;

    // True when this object now holds the lock; false when another holds it,
    // or the name is not a plain name, or the lock file cannot be made.
    bool Acquire();
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    // True only when a holder other than this process has the lock.
    static bool IsHeldByAnother(const CString& name);
    static CString LockFilePath(const CString& name);

private:
    CString m_name;
    int m_fd = -1;
};
