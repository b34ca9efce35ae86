#pragma once
// Back Up and Restore of the working plan (the plan database only; the
// accounts database is never copied). Both copy through SQLite's online
// backup, so the copy is consistent even while the reminder companion has
// the file open; the copies use connections of their own (g_MainConnection
// stays open and sees a restored plan as a change), so that the shell can
// run them off the window's thread.

#include "platform/text/CString.h"

#include <functional>

class CPlanBackup {
public:
    enum class RestoreResult {
        Restored,   // the plan was replaced and brought up to date
        NotAPlan,   // the chosen file is no Orvanta plan; nothing changed
        Failed,     // nothing could be copied; the working plan is untouched
        NotUpgraded, // the copy could not be brought up to date; the working
                     // plan was not changed
    };
    // What a file chosen to restore turned out to be.
    enum class PlanCheck {
        Plan,
        NotAPlan,   // no database, or one without the plan's tables
        Unreadable, // busy or failing to read: nothing can be said of it
    };

    // Texts of the Load and Save popup.
    static constexpr const char* kNote =
        "Note: Whenever you launch Orvanta, your current working plan is loaded. Any changes that you make during a "
        "session are automatically saved inside this working plan as you make them. However, it is wise to back up "
        "your working plan as, with any computer file, it can become corrupted (this can happen if you suffer a power "
        "cut, or a computer virus). We recommend backing up your working plan at least once a week.";
    static constexpr const char* kBackUpFilter = "Wedding Plan DB (*.mdb)|*.mdb||";
    static constexpr const char* kRestoreFilter = "Wedding Plan DB(*.mdb)|*.mdb||";
    static constexpr const char* kDefaultExtension = "mdb";
    static constexpr const char* kRestoreDialogTitle = "Locate a wedding plan";
    static constexpr const char* kRestoreQuestion =
        "Restoring the selected back up will overwrite your current working plan.\r\n\r\n"
        "Are you sure you wish to continue?";
    static constexpr const char* kBackUpSuccessful = "Back up successful.";
    static constexpr const char* kBackUpFailed = "Back up failed.";
    static constexpr const char* kBackUpOntoPlan =
        "The plan in use cannot be its own back up. Please choose another name or folder for the back up.";
    static constexpr const char* kBackUpOntoOwnFile =
        "Orvanta keeps its own files under that name, so the back up cannot be saved there. Please choose another "
        "name or folder for the back up.";
    static constexpr const char* kRestoreSuccessful = "Back up successfully restored.";
    static constexpr const char* kRestoreFailed = "Restore failed.";
    static constexpr const char* kNotUpgraded =
        "The selected back up could not be brought up to date for this version of Orvanta, so it has not been "
        "restored. Your working plan has not been changed.";
    static constexpr const char* kNotAPlan =
        "The selected file is not an Orvanta wedding plan, so it cannot be restored. Your working plan has not been "
        "changed.";

    // Tables every plan has, whatever version wrote it; a file without them
    // is not taken as a plan.
    static constexpr const char* kCoreTables[] = {"Settings", "Guests", "Families", "CheckListItems"};

    // The upgrade brings the restored copy up to date before it takes the
    // plan's place, so that a plan written by an older version gains what
    // this one reads; while it runs, the plan's statements go to that copy
    // (CPlanUpgradeTarget). It fails by raising.
    CPlanBackup();
    explicit CPlanBackup(std::function<void()> upgrade);

    // How far a copy job has got, from 0 to 1.
    using CProgress = std::function<void(double done)>;
    // The copies of one Back Up or Restore: it tells its progress (or not,
    // given an empty one) and raises CDbError when it fails. It touches no
    // state of the program, so it may run on any thread.
    using CCopyJob = std::function<void(const CProgress& progress)>;
    // Runs a job and returns once it has ended, raising what it raised. By
    // default the job runs here and now; the shell's popup runs it on a
    // thread of its own while it shows the progress.
    using CCopyRunner = std::function<void(const CCopyJob& job)>;
    void SetCopyRunner(CCopyRunner runner);
    // Tests only: told on the copying thread after each step of every copy,
    // with the job's progress; what it raises fails the copy.
    static void SetStepHookForTests(std::function<void(double done)> hook);

    // Where the file dialogs start: the folder of the working plan.
    static CString DatabaseFolder();
    static bool IsPlanFile(const CString& path);
    static PlanCheck CheckPlanFile(const CString& path);
    // The working plan and the install's own files in the database folder
    // (the shipped databases and definition files), the journal, "-wal" and
    // "-shm" names SQLite keeps beside either database, the settings file
    // and the companion's lock file are never a target, nor is a symbolic
    // link that leads to where one of them is or would be; the user's own
    // files there are.
    static bool IsProtectedTarget(const CString& path);
    static bool IsWorkingPlan(const CString& path);

    enum class BackUpResult {
        Copied,
        OntoWorkingPlan, // the plan in use cannot be its own back up
        OntoOwnFile,     // another of the program's own files (IsProtectedTarget)
        Failed,          // the copy failed
    };
    // Writes a copy of the working plan to path, replacing a file there.
    BackUpResult BackUpTo(const CString& path);
    bool BackUp(const CString& path) { return BackUpTo(path) == BackUpResult::Copied; }
    // Keeps a copy of the working plan in the database folder, copies the
    // file there and upgrades that copy, then replaces the plan with it in
    // one commit: a failure or a crash at any moment leaves the plan wholly
    // as it was or wholly the upgraded back up.
    RestoreResult Restore(const CString& path);
    // The copy kept by the last Restore that got that far; empty otherwise.
    const CString& SideCopyPath() const { return m_sideCopyPath; }

private:
    // Runs a job through the copy runner.
    void RunCopy(const CCopyJob& job);
    CString NewSideCopyPath() const;
    // Puts the copy of the chosen file, brought up to date, in the plan's
    // place; the copy goes whatever the result.
    RestoreResult PutInPlace(const CString& staged, const std::string& plan);

    std::function<void()> m_upgrade;
    CCopyRunner m_runCopy;
    CString m_sideCopyPath;
};
