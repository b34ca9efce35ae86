/*
 * Tells whether the program can write in a folder and, if not, why. Check makes the folder,
 * confirms it is a directory, writes and deletes a one-block probe file, then compares the free
 * space that statvfs reports with what the caller needs. CheckWithFile adds a test on an existing
 * file, and ReasonText turns a result into the user's text. Every errno met on the way goes
 * through ReasonOf, so the order of the tests decides which reason is reported.
 */
#include "data/CFolderWriteCheck.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using Result = CFolderWriteCheck::Result;

// Permission and read-only errors give ReadOnly; out-of-space, quota and file-size errors give
// Full; any other errno, 0 included, gives Unusable.
Result ReasonOf(int error)
{
    switch (error) {
    case EROFS:
    case EACCES:
    case EPERM: return Result::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Result::Full;
    default: return Result::Unusable;
    }
}

// A probe of one block: a folder with no block left fails it.
constexpr std::size_t kProbeBytes = 4096;

Result WriteProbe(const std::string& folder)
{
    // The process id keeps two running copies of the program from writing the same probe file.
    std::string probe = folder + "/.orvanta-write-check-" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return ReasonOf(errno);
    const std::string block(kProbeBytes, '\0');
    int error = 0;
    // A short write is counted as ENOSPC, so it reports Full rather than Unusable.
    ssize_t written = ::write(fd, block.data(), block.size());
    if (written < 0)
        error = errno;
    else if (static_cast<std::size_t>(written) != block.size())
        error = ENOSPC;
    // The file system reserves the block as it is written; a full one
    // refuses it there, so no sync is spent on every start.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    ::unlink(probe.c_str());
    return error == 0 ? Result::Writable : ReasonOf(error);
}

} // namespace

CFolderWriteCheck::Result CFolderWriteCheck::Check(const CString& folder, std::uintmax_t bytesNeeded)
{
    const std::string path = folder.ToUtf8();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        return ReasonOf(ec.value());
    if (!std::filesystem::is_directory(path, ec))
        return Result::Unusable;
    Result probe = WriteProbe(path);
    if (probe != Result::Writable)
        return probe;
    struct statvfs fs {};
    if (::statvfs(path.c_str(), &fs) == 0) {
        if (fs.f_flag & ST_RDONLY)
            return Result::ReadOnly;
        // Bytes free to unprivileged users: 1000 blocks of 4096 bytes give 4,096,000, which fails
        // a need of 5,000,000 with Full. If statvfs itself fails, the space test is skipped and
        // the folder counts as writable.
        std::uintmax_t free = static_cast<std::uintmax_t>(fs.f_bavail) * fs.f_frsize;
        if (free < bytesNeeded)
            return Result::Full;
    }
    return Result::Writable;
}

CFolderWriteCheck::Result CFolderWriteCheck::CheckWithFile(const CString& folder, const CString& file,
                                                           std::uintmax_t bytesNeeded)
{
    Result result = Check(folder, bytesNeeded);
    if (result != Result::Writable)
        return result;
    const std::string path = file.ToUtf8();
    // A file that does not exist yet passes; only one that exists and refuses writing fails, with
    // the errno left by the second access call.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        return ReasonOf(errno);
    return Result::Writable;
}

const char* CFolderWriteCheck::ReasonText(Result result)
{
    switch (result) {
    case Result::Writable: return "";
    case Result::ReadOnly: return "The folder is read-only.";
    case Result::Full: return "The disk that holds the folder is full.";
    case Result::Unusable: return "The folder cannot be made or written to.";
    }
    return "";
}
