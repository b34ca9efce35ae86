/*
 * Checks database files before start-up relies on them, and moves or copies them without
 * overwriting anything. Check opens a file on a connection of its own, runs SQLite's quick check
 * and looks for each given core table, telling a busy file apart from a damaged one. DatedFreePath
 * picks an unused dated file name, which MoveAside uses to rename a damaged file beside itself.
 */
#include "data/CPlanFile.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "platform/files/CPaths.h"
#include "platform/files/DurableRename.h"
#include "data/CDateUtil.h"
#include "data/CPlanBackup.h"
#include "data/DatabaseRoutines.h"

#include <filesystem>

CPlanFile::State CPlanFile::Check(const CString& path, std::initializer_list<const char*> coreTables)
{
    try {
        CDbConnection candidate;
        candidate.Open(path.ToUtf8());
        if (!candidate.QuickCheck())
            return State::Damaged;
        for (const char* table : coreTables) {
            if (!candidate.TableExists(table))
                return State::Damaged;
        }
        return State::Sound;
    } catch (const CDbError& e) {
        // A busy file is reported and kept apart, since it may be a sound plan that another
        // program holds; every other database error counts as damage.
        if (e.IsBusy()) {
            ReportDatabaseError(e);
            return State::Busy;
        }
        return State::Damaged;
    }
}

CPlanFile::State CPlanFile::CheckPlan(const CString& path)
{
    const auto& tables = CPlanBackup::kCoreTables;
    return Check(path, {tables[0], tables[1], tables[2], tables[3]});
}

CPlanFile::State CPlanFile::CheckAccounts(const CString& path)
{
    return Check(path, {"Settings", "Countries"});
}

CString CPlanFile::DatedFreePath(const CString& folder, const CString& stem)
{
    CDateTime now = CDateUtil::NowUtc();
    // The stamp is taken in UTC, down to the second.
    CString dated = CString::Formatted("%s %04d-%02d-%02d %02d-%02d-%02d", stem, now.year, now.month, now.day,
                                       now.hour, now.minute, now.second);
    // Never overwrite an earlier copy: it may be the only one of a plan.
    constexpr int kMaxSameSecond = 100;
    for (int n = 1; n <= kMaxSameSecond; ++n) {
        CString name = n == 1 ? dated + ".mdb" : CString::Formatted("%s (%d).mdb", dated, n);
        CString path = paths::Join(folder, name);
        std::error_code ec;
        // A path whose existence cannot be told is passed over, not returned; once all 100 names
        // for one second are taken, the result is empty.
        if (!std::filesystem::exists(path.ToUtf8(), ec) && !ec)
            return path;
    }
    return CString();
}

CString CPlanFile::MoveAside(const CString& path)
{
    std::filesystem::path file(path.ToUtf8());
    // A file "plan.mdb" becomes "plan damaged" plus the stamp, in its own folder.
    CString stem = CString(file.stem().string()) + " damaged";
    CString target = DatedFreePath(CString(file.parent_path().string()), stem);
    if (target.IsEmpty())
        return CString();
    std::error_code ec;
    // The plan's folder is synced with the rename, so that a power cut
    // cannot bring the damaged plan back under its name.
    files::RenameDurably(file.string(), target.ToUtf8(), ec);
    return ec ? CString() : target;
}

bool CPlanFile::CopyDatabase(const CString& from, const CString& to)
{
    std::error_code ec;
    // An existing target, or one whose existence cannot be told, is refused, so the copy never
    // replaces a file.
    if (std::filesystem::exists(to.ToUtf8(), ec) || ec)
        return false;
    try {
        CDbConnection source;
        source.Open(from.ToUtf8());
        source.BackupTo(to.ToUtf8());
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}
