/*
 * Renames files and fsyncs the folders involved so that new names survive a power cut, telling an
 * optional test hook of each step. RenameDurably reports the coming rename, makes it, then syncs
 * the target's folder and, when it differs, the source's; SyncFolderOf is also called on its own
 * after a save file commits.
 */
#include "platform/files/DurableRename.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace files {

namespace {

// Atomic, so the hook can be set on one thread while a rename on another reads it.
std::atomic<CFolderWatch> g_watch{nullptr};

void Tell(CFolderChange change, const std::string& path, const std::string& to = {})
{
    if (const CFolderWatch watch = g_watch.load())
        watch(change, path, to);
}

std::string FolderOf(const std::string& path)
{
    // Made absolute first, so a bare name such as "f.txt" yields the current folder rather than an
    // empty parent.
    const std::filesystem::path parent = std::filesystem::absolute(path).parent_path();
    return parent.empty() ? std::string("/") : parent.string();
}

} // namespace

bool SyncFolderOf(const std::string& path)
{
    const std::string folder = FolderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The descriptor is closed whatever fsync returned; only a successful sync is told to the
    // hook.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (synced)
        Tell(CFolderChange::FolderSynced, folder);
    return synced;
}

bool RenameDurably(const std::string& from, const std::string& to, std::error_code& error)
{
    error.clear();
    const std::string absoluteFrom = std::filesystem::absolute(from).string();
    const std::string absoluteTo = std::filesystem::absolute(to).string();
    Tell(CFolderChange::Renaming, absoluteFrom, absoluteTo);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        // errno is read straight after the failed rename, before another call could change it.
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    Tell(CFolderChange::Renamed, absoluteFrom, absoluteTo);
    bool synced = SyncFolderOf(to);
    if (FolderOf(from) != FolderOf(to))
        synced = SyncFolderOf(from) && synced;
    if (!synced)
        error = std::make_error_code(std::errc::io_error);
    return synced;
}

void SetFolderWatch(CFolderWatch watch)
{
    g_watch = watch;
}

} // namespace files
