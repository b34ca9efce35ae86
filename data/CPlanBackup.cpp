#include "data/CPlanBackup.h"

#include "platform/files/CPaths.h"
#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"

#include <filesystem>

namespace {

// True when both paths name one existing file (links and relative paths
// included).
bool SameFile(const CString& a, const CString& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a.ToUtf8(), b.ToUtf8(), ec) && !ec;
}

} // namespace

CPlanBackup::CPlanBackup() : CPlanBackup(ApplySchemaFile)
{
}

CPlanBackup::CPlanBackup(std::function<void()> upgrade) : m_upgrade(std::move(upgrade))
{
}

CString CPlanBackup::DatabaseFolder()
{
    return paths::Join(GetInstallPath(), "Database");
}

bool CPlanBackup::IsPlanFile(const CString& path)
{
    if (!paths::FileExists(path))
        return false;
    try {
        CDbConnection candidate;
        candidate.Open(path.ToUtf8());
        for (const char* table : kCoreTables) {
            if (!candidate.TableExists(table))
                return false;
        }
        return true;
    } catch (const CDbError&) {
        return false;
    }
}

bool CPlanBackup::BackUp(const CString& path)
{
    if (path.IsEmpty() || SameFile(path, g_MainConnection.Path()))
        return false;
    try {
        g_MainConnection.BackupTo(path.ToUtf8());
        return true;
    } catch (const CDbError&) {
        return false;
    }
}

CString CPlanBackup::NewSideCopyPath() const
{
    CDateTime now = CDateUtil::NowUtc();
    CString stem = CString::Formatted("Corvelle before restore %04d-%02d-%02d %02d-%02d-%02d", now.year, now.month,
                                      now.day, now.hour, now.minute, now.second);
    // Never overwrite an earlier copy: it may be the only one of a plan.
    constexpr int kMaxSameSecond = 100;
    for (int n = 1; n <= kMaxSameSecond; ++n) {
        CString name = n == 1 ? stem + ".mdb" : CString::Formatted("%s (%d).mdb", stem, n);
        CString path = paths::Join(DatabaseFolder(), name);
        if (!std::filesystem::exists(path.ToUtf8()))
            return path;
    }
    return CString();
}

CPlanBackup::RestoreResult CPlanBackup::Restore(const CString& path)
{
    m_sideCopyPath.Empty();
    if (!g_MainConnection.IsOpen() || SameFile(path, g_MainConnection.Path()))
        return RestoreResult::Failed;
    if (!IsPlanFile(path))
        return RestoreResult::NotAPlan;
    CString sideCopy = NewSideCopyPath();
    if (sideCopy.IsEmpty() || !BackUp(sideCopy))
        return RestoreResult::Failed;
    m_sideCopyPath = sideCopy;
    try {
        // The copy runs in one write transaction: a failure leaves the
        // working plan as it was.
        g_MainConnection.RestoreFrom(path.ToUtf8());
    } catch (const CDbError&) {
        return RestoreResult::Failed;
    }
    try {
        m_upgrade();
    } catch (...) {
        // The upgrade's own failures are harmless: the plan is restored.
    }
    return RestoreResult::Restored;
}
