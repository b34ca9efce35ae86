#include "CPowerCut.h"

#include "platform/files/DurableRename.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file's content on the disk: its bytes as of its last sync, and the
// writes and truncations made since, in order.
class CInode {
public:
    explicit CInode(std::string durable) : m_Durable(std::move(durable)) {}

    void Write(sqlite3_int64 offset, const void* data, int amount)
    {
        m_Pending.push_back({false, offset, std::string(static_cast<const char*>(data), static_cast<size_t>(amount))});
    }
    void Truncate(sqlite3_int64 size) { m_Pending.push_back({true, size, {}}); }
    void Sync()
    {
        for (const CChange& change : m_Pending) {
            const size_t at = static_cast<size_t>(change.m_Offset);
            if (change.m_Truncate) {
                m_Durable.resize(at);
                continue;
            }
            if (m_Durable.size() < at + change.m_Bytes.size())
                m_Durable.resize(at + change.m_Bytes.size());
            m_Durable.replace(at, change.m_Bytes.size(), change.m_Bytes);
        }
        m_Pending.clear();
    }
    const std::string& Durable() const { return m_Durable; }

private:
    struct CChange {
        bool m_Truncate;
        sqlite3_int64 m_Offset; // the new size of a truncation
        std::string m_Bytes;
    };
    std::string m_Durable;
    std::vector<CChange> m_Pending;
};

// A folder's names, each pointing at a file: as they are now, and as of its
// last sync.
struct CFolder {
    std::string m_Path;
    std::map<std::string, CInode*> m_Now;
    std::map<std::string, CInode*> m_Durable;
    void Sync() { m_Durable = m_Now; }
    bool Knows(const std::string& name) const { return m_Now.count(name) > 0 || m_Durable.count(name) > 0; }
    std::string PathOf(const std::string& name) const { return m_Path + "/" + name; }
};

struct CName {
    CFolder* m_Folder;
    std::string m_Leaf;
    std::string Path() const { return m_Folder->PathOf(m_Leaf); }
};

bool IsFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string BytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

class CDisk {
public:
    // The folder's own entry, by its path with links resolved, as SQLite
    // and the folder watch may name one folder differently.
    CFolder& FolderAt(const fs::path& folder)
    {
        std::error_code error;
        fs::path canonical = fs::weakly_canonical(folder, error);
        if (error)
            canonical = folder;
        CFolder& entry = m_Folders[canonical.string()];
        entry.m_Path = canonical.string();
        return entry;
    }
    CName NameOf(const std::string& path)
    {
        std::error_code error;
        fs::path whole = fs::absolute(path, error);
        if (error)
            whole = path;
        return {&FolderAt(whole.parent_path()), whole.filename().string()};
    }

    // The file at a name now; a name met for the first time that the disk
    // holds is taken as durable as it stands. Null when there is none.
    CInode* Learn(const CName& name)
    {
        CFolder& folder = *name.m_Folder;
        if (!folder.Knows(name.m_Leaf)) {
            if (!IsFile(name.Path()))
                return nullptr;
            CInode* inode = Make(BytesOf(name.Path()));
            folder.m_Now[name.m_Leaf] = inode;
            folder.m_Durable[name.m_Leaf] = inode;
        }
        auto now = folder.m_Now.find(name.m_Leaf);
        return now == folder.m_Now.end() ? nullptr : now->second;
    }
    // The file SQLite opened at a name; made by the open when it was not
    // there before.
    CInode* Opened(const CName& name, bool existed)
    {
        CInode* inode = existed ? Learn(name) : nullptr;
        if (!inode) {
            // Made now; or there on disk while the model had it removed (put
            // there by other means), taken as it stands but not durably.
            inode = Make(existed ? BytesOf(name.Path()) : std::string());
            name.m_Folder->m_Now[name.m_Leaf] = inode;
        }
        return inode;
    }
    void Removed(const CName& name) { name.m_Folder->m_Now.erase(name.m_Leaf); }
    void Renamed(const CName& from, const CName& to)
    {
        CInode* moved = from.m_Folder->m_Now.count(from.m_Leaf) ? from.m_Folder->m_Now[from.m_Leaf]
                                                               : Make(BytesOf(to.Path()));
        from.m_Folder->m_Now.erase(from.m_Leaf);
        to.m_Folder->m_Now[to.m_Leaf] = moved;
    }

    void Event(CDurabilityEvent what, const std::string& path)
    {
        const int event = ++m_Events;
        if (m_Hook)
            m_Hook(event, what, path);
        if (event == m_CutAt) {
            Cut();
            _exit(m_CutStatus);
        }
    }
    void Cut()
    {
        for (const auto& [path, folder] : m_Folders) {
            for (const auto& [name, inode] : folder.m_Durable) {
                std::ofstream out(folder.PathOf(name), std::ios::binary | std::ios::trunc);
                out.write(inode->Durable().data(), static_cast<std::streamsize>(inode->Durable().size()));
                if (!out.flush())
                    std::fprintf(stderr, "power cut: cannot write %s\n", folder.PathOf(name).c_str());
            }
            for (const auto& [name, inode] : folder.m_Now)
                if (!folder.m_Durable.count(name))
                    ::unlink(folder.PathOf(name).c_str());
        }
    }

    std::recursive_mutex m_Lock;
    int m_Events = 0;
    int m_CutAt = 0;
    int m_CutStatus = 0;
    CPowerCut::CEventHook m_Hook;

private:
    CInode* Make(std::string durable)
    {
        m_Inodes.push_back(std::make_unique<CInode>(std::move(durable)));
        return m_Inodes.back().get();
    }

    std::map<std::string, CFolder> m_Folders;
    std::vector<std::unique_ptr<CInode>> m_Inodes;
};

CDisk g_disk;
sqlite3_vfs* g_real = nullptr;

// An open file: what SQLite holds, with the real file's own after it.
struct CCutFile {
    sqlite3_file m_Base;
    CInode* m_Inode; // null for a temporary file, which no cut keeps
    CName m_Name;
    bool m_SyncsFolder; // a journal the open made: its first sync syncs its folder
};

constexpr size_t kRealOffset = (sizeof(CCutFile) + 7) & ~size_t(7);

CCutFile& Held(sqlite3_file* file)
{
    return *reinterpret_cast<CCutFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
}

int Close(sqlite3_file* file)
{
    const int rc = Real(file)->pMethods->xClose(Real(file));
    Held(file).~CCutFile();
    return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    const int rc = Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
    if (rc == SQLITE_OK && Held(file).m_Inode) {
        const std::lock_guard lock(g_disk.m_Lock);
        Held(file).m_Inode->Write(offset, data, amount);
    }
    return rc;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    const int rc = Real(file)->pMethods->xTruncate(Real(file), size);
    if (rc == SQLITE_OK && Held(file).m_Inode) {
        const std::lock_guard lock(g_disk.m_Lock);
        Held(file).m_Inode->Truncate(size);
    }
    return rc;
}

int Sync(sqlite3_file* file, int flags)
{
    const int rc = Real(file)->pMethods->xSync(Real(file), flags);
    CCutFile& held = Held(file);
    if (rc != SQLITE_OK || !held.m_Inode)
        return rc;
    const std::lock_guard lock(g_disk.m_Lock);
    held.m_Inode->Sync();
    g_disk.Event(CDurabilityEvent::FileSynced, held.m_Name.Path());
    if (held.m_SyncsFolder) {
        held.m_SyncsFolder = false;
        held.m_Name.m_Folder->Sync();
        g_disk.Event(CDurabilityEvent::FolderSynced, held.m_Name.m_Folder->m_Path);
    }
    return rc;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}

int SectorSize(sqlite3_file* file)
{
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file)
{
    // The model loses every unsynced write, so SQLite may count on no
    // atomic, appended-first or ordered write; a write still disturbs no
    // byte it does not cover.
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file)) & SQLITE_IOCAP_POWERSAFE_OVERWRITE;
}

const sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

// The files a cut concerns: databases and their journals. Temporary files
// go with the process anyway.
constexpr int kModelledKinds =
    SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
// The kinds whose first sync also syncs their folder when the open made
// them (the unix file system's DIRSYNC).
constexpr int kJournalKinds = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;

int Open(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* outFlags)
{
    file->pMethods = nullptr;
    const bool modelled = path && (flags & kModelledKinds) && !(flags & SQLITE_OPEN_DELETEONCLOSE);
    const bool existed = modelled && IsFile(path);
    const int rc = g_real->xOpen(g_real, path, Real(file), flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    const std::lock_guard lock(g_disk.m_Lock);
    CName name = modelled ? g_disk.NameOf(path) : CName{nullptr, {}};
    CInode* inode = modelled ? g_disk.Opened(name, existed) : nullptr;
    const bool syncsFolder = modelled && (flags & SQLITE_OPEN_CREATE) && (flags & kJournalKinds);
    new (file) CCutFile{{&kMethods}, inode, std::move(name), syncsFolder};
    return rc;
}

int Delete(sqlite3_vfs*, const char* path, int syncFolder)
{
    const std::lock_guard lock(g_disk.m_Lock);
    const CName name = g_disk.NameOf(path);
    g_disk.Learn(name);
    const int rc = g_real->xDelete(g_real, path, syncFolder);
    if (rc != SQLITE_OK)
        return rc;
    g_disk.Removed(name);
    if (syncFolder)
        name.m_Folder->Sync();
    g_disk.Event(CDurabilityEvent::Deleted, name.Path());
    return rc;
}

void TellFolderChange(files::CFolderChange change, const std::string& path, const std::string& to)
{
    const std::lock_guard lock(g_disk.m_Lock);
    switch (change) {
    case files::CFolderChange::Renaming:
        // The file the rename replaces is read while it is still there.
        g_disk.Learn(g_disk.NameOf(path));
        g_disk.Learn(g_disk.NameOf(to));
        break;
    case files::CFolderChange::Renamed:
        g_disk.Renamed(g_disk.NameOf(path), g_disk.NameOf(to));
        g_disk.Event(CDurabilityEvent::Renamed, to);
        break;
    case files::CFolderChange::FolderSynced: {
        CFolder& folder = g_disk.FolderAt(path);
        folder.Sync();
        g_disk.Event(CDurabilityEvent::FolderSynced, folder.m_Path);
        break;
    }
    }
}

} // namespace

void CPowerCut::Install()
{
    static sqlite3_vfs vfs;
    g_real = sqlite3_vfs_find("unix");
    // The real file system's description, with its own calls for all but
    // the opens and deletes the model follows.
    vfs = *g_real;
    vfs.pNext = nullptr;
    vfs.zName = "orvanta-power-cut";
    vfs.szOsFile = static_cast<int>(kRealOffset) + g_real->szOsFile;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    sqlite3_vfs_register(&vfs, 1);
    files::SetFolderWatch(TellFolderChange);
}

void CPowerCut::CountFrom()
{
    const std::lock_guard lock(g_disk.m_Lock);
    g_disk.m_Events = 0;
}

int CPowerCut::Events()
{
    const std::lock_guard lock(g_disk.m_Lock);
    return g_disk.m_Events;
}

void CPowerCut::SetEventHook(CEventHook hook)
{
    const std::lock_guard lock(g_disk.m_Lock);
    g_disk.m_Hook = std::move(hook);
}

void CPowerCut::SetCutAt(int event, int status)
{
    const std::lock_guard lock(g_disk.m_Lock);
    g_disk.m_CutAt = event;
    g_disk.m_CutStatus = status;
}

void CPowerCut::Cut()
{
    const std::lock_guard lock(g_disk.m_Lock);
    g_disk.Cut();
}
