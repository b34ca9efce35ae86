#include "data/CPlanBackup.h"

#include "platform/db/CWritingRoutine.h"

#include "platform/files/CPaths.h"
#include "platform/shell/CNamedLock.h"
#include "data/CDateUtil.h"
#include "data/CompanionName.h"
#include "data/CInstaller.h"
#include "data/CPlanFile.h"
#include "data/DebugLog.h"
#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"
#include "platform/registry/CRegistryStore.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// True when both paths name one existing file (links and relative paths
// included).
bool SameFile(const CString& a, const CString& b)
{
    std::error_code ec;
    return fs::equivalent(a.ToUtf8(), b.ToUtf8(), ec) && !ec;
}

// Where a path leads, as the system would write there: absolute, each
// symbolic link on the way followed, a dangling one too (to where its file
// would be), "." and ".." taken away. Empty when it cannot be told (a loop
// of links, a link that cannot be read).
fs::path WhereItLeads(const CString& path)
{
    std::error_code ec;
    fs::path rest = fs::absolute(path.ToUtf8(), ec).relative_path();
    if (ec)
        return {};
    fs::path reached = "/";
    for (int links = 0; !rest.empty();) {
        auto part = rest.begin();
        const fs::path name = *part;
        fs::path after;
        for (++part; part != rest.end(); ++part)
            after /= *part;
        rest = after;
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            reached = reached.parent_path();
            continue;
        }
        const fs::path next = reached / name;
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            reached = next;
            continue;
        }
        const fs::path target = fs::read_symlink(next, ec);
        if (ec || ++links > 40)
            return {};
        rest = (target.is_absolute() ? target.relative_path() : (reached / target).relative_path()) / rest;
        reached = "/";
    }
    return reached;
}

std::function<void(double)>& StepHook()
{
    static std::function<void(double)> hook;
    return hook;
}

// The working plan's file, taken on the window's thread for a copy that
// may run on another; the copy fails when no plan is open.
std::string WorkingPlanFile()
{
    if (!g_MainConnection.IsOpen())
        throw CDbError("the connection is closed");
    return g_MainConnection.Path();
}

// A step's progress as the part [from, to] of the whole job, then the
// test hook.
CDbConnection::CCopyProgress Part(const CPlanBackup::CProgress& progress, double from, double to)
{
    return [&progress, from, to](int copied, int total) {
        const double done = from + (to - from) * (total > 0 ? static_cast<double>(copied) / total : 1.0);
        if (progress)
            progress(done);
        if (StepHook())
            StepHook()(done);
    };
}

// Each copy opens the files on connections of its own, never the program's
// plan connection, so that it may run off the window's thread.
void CopyPlan(const std::string& plan, const std::string& to, const CDbConnection::CCopyProgress& progress)
{
    CDbConnection source;
    source.Open(plan);
    source.BackupTo(to, progress);
}

// Copies a file over a database in one write transaction.
void CopyOver(const std::string& from, const std::string& database, const CDbConnection::CCopyProgress& progress)
{
    CDbConnection target;
    target.Open(database);
    target.RestoreFrom(from, progress);
}

void RunHere(const CPlanBackup::CCopyJob& job)
{
    job({});
}

} // namespace

CPlanBackup::CPlanBackup()
    : CPlanBackup([] {
          if (!ApplySchemaFile())
              throw CDbError("the restored plan could not be brought up to date: " + LastDatabaseError().ToUtf8());
      })
{
}

CPlanBackup::CPlanBackup(std::function<void()> upgrade) : m_upgrade(std::move(upgrade)), m_runCopy(RunHere)
{
}

void CPlanBackup::RunCopy(const CCopyJob& job)
{
    // The job may run on a thread of its own: it writes for the routine
    // that asked for it.
    const CWritingRoutine::Carried carried;
    m_runCopy([&](const CProgress& progress) {
        const CWritingRoutine::Carried::Open open(carried);
        job(progress);
    });
}

void CPlanBackup::SetCopyRunner(CCopyRunner runner)
{
    m_runCopy = runner ? std::move(runner) : CCopyRunner(RunHere);
}

CString CPlanBackup::DatabaseFolder()
{
    return paths::Join(GetInstallPath(), "Database");
}

CPlanBackup::PlanCheck CPlanBackup::CheckPlanFile(const CString& path)
{
    if (!paths::FileExists(path))
        return PlanCheck::NotAPlan;
    switch (CPlanFile::CheckPlan(path)) {
    case CPlanFile::State::Sound: return PlanCheck::Plan;
    case CPlanFile::State::Busy: return PlanCheck::Unreadable; // a plan another program holds is still a plan
    case CPlanFile::State::Damaged: break;
    }
    return PlanCheck::NotAPlan;
}

bool CPlanBackup::IsPlanFile(const CString& path)
{
    return CheckPlanFile(path) == PlanCheck::Plan;
}

bool CPlanBackup::IsWorkingPlan(const CString& path)
{
    return SameFile(path, g_MainConnection.Path());
}

bool CPlanBackup::IsProtectedTarget(const CString& path)
{
    if (IsWorkingPlan(path))
        return true;
    const fs::path target = WhereItLeads(path);
    if (target.empty())
        return true;
    auto owns = [&](const CString& own) { return SameFile(path, own) || WhereItLeads(own) == target; };
    if (owns(registry::StoreFile()))
        return true; // the settings, which name the install
    if (owns(CNamedLock::LockFilePath(kCompanionName)))
        return true; // the lock the running companion holds, by which the planner knows it runs
    for (const char* name : CInstaller::kShippedFiles) {
        if (owns(paths::Join(DatabaseFolder(), name)))
            return true;
    }
    // SQLite's own files beside both databases: a back up written as the
    // plan's journal would be rolled back into the plan by its next opener.
    const CString databases[] = {CString(g_MainConnection.Path()), paths::Join(DatabaseFolder(), "Corvelle.mdb"),
                                 paths::Join(DatabaseFolder(), "Accounts.mdb")};
    for (const CString& database : databases) {
        if (database.IsEmpty())
            continue;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            if (owns(database + suffix))
                return true;
        }
    }
    return false;
}

CPlanBackup::BackUpResult CPlanBackup::BackUpTo(const CString& path)
{
    if (path.IsEmpty())
        return BackUpResult::Failed;
    if (IsWorkingPlan(path))
        return BackUpResult::OntoWorkingPlan;
    if (IsProtectedTarget(path))
        return BackUpResult::OntoOwnFile;
    try {
        const std::string plan = WorkingPlanFile(), target = path.ToUtf8();
        RunCopy([&](const CProgress& progress) { CopyPlan(plan, target, Part(progress, 0.0, 1.0)); });
        return BackUpResult::Copied;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return BackUpResult::Failed;
    }
}

CString CPlanBackup::NewSideCopyPath() const
{
    return CPlanFile::DatedFreePath(DatabaseFolder(), "Corvelle before restore");
}

namespace {

// The copy of a chosen back up that is brought up to date before it takes
// the plan's place; one left by a restore cut short goes at the next.
constexpr const char* kStagedStem = "Corvelle restoring";

void RemoveStagedCopies(const CString& folder, const CString& keep = CString())
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.ToUtf8(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(std::string(kStagedStem) + " ", 0) == 0 && !SameFile(CString(entry.path().string()), keep))
            fs::remove(entry.path(), ec);
    }
}

} // namespace

CPlanBackup::RestoreResult CPlanBackup::Restore(const CString& path)
{
    const CWritingRoutine routine;
    m_sideCopyPath.Empty();
    if (!g_MainConnection.IsOpen() || SameFile(path, g_MainConnection.Path()))
        return RestoreResult::Failed;
    switch (CheckPlanFile(path)) {
    case PlanCheck::Plan: break;
    case PlanCheck::NotAPlan: return RestoreResult::NotAPlan;
    case PlanCheck::Unreadable: return RestoreResult::Failed;
    }
    RemoveStagedCopies(DatabaseFolder(), path);
    const CString sideCopy = NewSideCopyPath();
    const CString staged = CPlanFile::DatedFreePath(DatabaseFolder(), kStagedStem);
    if (sideCopy.IsEmpty() || staged.IsEmpty())
        return RestoreResult::Failed;
    const std::string plan = WorkingPlanFile(), kept = sideCopy.ToUtf8(), chosen = path.ToUtf8();
    bool keptCopy = false;
    try {
        // The plan is kept first; the chosen file is copied beside it, so
        // that its upgrade touches neither the plan nor the user's file.
        RunCopy([&](const CProgress& progress) {
            CopyPlan(plan, kept, Part(progress, 0.0, 0.5));
            keptCopy = true;
            CDbConnection::CreateEmpty(staged.ToUtf8());
            CopyOver(chosen, staged.ToUtf8(), Part(progress, 0.5, 1.0));
        });
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        if (keptCopy)
            m_sideCopyPath = sideCopy;
        RemoveStagedCopies(DatabaseFolder(), path);
        return RestoreResult::Failed;
    }
    m_sideCopyPath = sideCopy;
    const RestoreResult result = PutInPlace(staged, plan);
    RemoveStagedCopies(DatabaseFolder(), path);
    return result;
}

CPlanBackup::RestoreResult CPlanBackup::PutInPlace(const CString& staged, const std::string& plan)
{
    // A plan this version cannot bring up to date would fail on every
    // screen: it never takes the plan's place.
    CDbConnection copy;
    try {
        copy.Open(staged.ToUtf8());
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return RestoreResult::Failed;
    }
    try {
        CPlanUpgradeTarget target(copy);
        m_upgrade();
    } catch (const std::exception& e) {
        WriteDebugLog(CString("restore: ") + CString(std::string(e.what())));
        return RestoreResult::NotUpgraded;
    } catch (...) {
        return RestoreResult::NotUpgraded;
    }
    copy.Close();
    // One write transaction over the plan: a failure leaves it as it was.
    try {
        RunCopy([&](const CProgress& progress) { CopyOver(staged.ToUtf8(), plan, Part(progress, 0.0, 1.0)); });
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return RestoreResult::Failed;
    }
    return RestoreResult::Restored;
}

void CPlanBackup::SetStepHookForTests(std::function<void(double done)> hook)
{
    StepHook() = std::move(hook);
}
