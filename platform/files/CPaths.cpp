/*
 * Finds the user's folders from XDG environment variables, falling back to fixed folders under the
 * home folder, and wraps Qt's file checks, folder creation and path joining. The folder lookups
 * only read the environment and Qt settings; only MakeFolders creates anything on disk.
 */
#include "platform/files/CPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace paths {

namespace {

CString HomeFolder()
{
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives "/tmp", so the fallbacks become paths such as "/tmp/.config".
    return CString(home && *home ? home : "/tmp");
}

CString XdgFolder(const char* variable, const char* fallback)
{
    const char* v = std::getenv(variable);
    // Only an absolute value is taken; a relative one such as "cfg" falls through to the folder
    // under home.
    if (v && *v == '/')
        return CString(v);
    return HomeFolder() + "/" + fallback;
}

} // namespace

CString UserConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

CString UserDataFolder()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

CString UserDocumentsFolder()
{
    const char* v = std::getenv("XDG_DOCUMENTS_DIR");
    if (v && *v == '/')
        return CString(v);
    // The desktop names the folder in user-dirs.dirs (it may be translated).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.startsWith(QLatin1Char('/')))
        return CString(documents);
    return HomeFolder() + "/Documents";
}

CString ExecutableFolder()
{
    std::error_code ec;
    // /proc/self/exe links to the running binary; when it cannot be read, "." is returned.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return CString(".");
    return CString(exe.parent_path().string());
}

bool FileExists(const CString& path)
{
    QFileInfo info(path.q());
    return info.exists() && info.isFile();
}

bool FolderExists(const CString& path)
{
    return QFileInfo(path.q()).isDir();
}

bool MakeFolders(const CString& path)
{
    return QDir().mkpath(path.q());
}

CString Join(const CString& folder, const CString& name)
{
    if (folder.IsEmpty())
        return name;
    // A trailing slash is not doubled: Join("/x/", "f") and Join("/x", "f") both give "/x/f", and
    // an empty folder gives the name alone.
    if (folder.Right(1) == "/")
        return folder + name;
    return folder + "/" + name;
}

} // namespace paths
