#include "platform/shell/CNamedLock.h"

#include "platform/files/CPaths.h"

#include <fcntl.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace {

// Names this process holds: open-file-description locks of one process
// conflict with each other, so the process's own locks are answered here.
std::mutex g_HeldMutex;
std::set<CString> g_HeldNames;

bool IsPlainName(const CString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.Find('/') < 0 && name.Find('\0') < 0;
}

struct flock WholeFile(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

} // namespace

CNamedLock::CNamedLock(const CString& name) : m_name(name) {}

CNamedLock::~CNamedLock()
{
    Release();
}

CString CNamedLock::LockFilePath(const CString& name)
{
    return paths::Join(paths::Join(paths::UserConfigFolder(), "Kestrovan"), name + ".lock");
}

bool CNamedLock::Acquire()
{
    if (IsHeld())
        return true;
    if (!IsPlainName(m_name))
        return false;
    const CString path = LockFilePath(m_name);
    paths::MakeFolders(paths::Join(paths::UserConfigFolder(), "Kestrovan"));
    const int fd = ::open(path.ToUtf8().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct flock lock = WholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    std::lock_guard<std::mutex> guard(g_HeldMutex);
    g_HeldNames.insert(m_name);
    return true;
}

void CNamedLock::Release()
{
    if (!IsHeld())
        return;
    {
        std::lock_guard<std::mutex> guard(g_HeldMutex);
        g_HeldNames.erase(m_name);
    }
    // The file stays: removing it could let two holders lock different files.
    ::close(m_fd);
    m_fd = -1;
}

bool CNamedLock::IsHeldByAnother(const CString& name)
{
    if (!IsPlainName(name))
        return false;
    {
        std::lock_guard<std::mutex> guard(g_HeldMutex);
        if (g_HeldNames.count(name))
            return false;
    }
    const int fd = ::open(LockFilePath(name).ToUtf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Asks without taking the lock, so a holder starting now is never refused.
    struct flock lock = WholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}
