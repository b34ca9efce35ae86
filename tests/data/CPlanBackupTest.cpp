/*
 * Exercises CPlanBackup, which copies the plan database Corvelle.mdb, held open on
 * g_MainConnection, out to a file and restores one over it. The fixture builds a plan in a temp
 * install folder recorded as InstallPath and opens it. It hands CPlanBackup an upgrade callback
 * that counts its runs and reads guests through ConnectionForTag(kMainDatabaseTag), so each test
 * sees which plan the upgrade ran on. Guest lists read as "Name;" strings turn a plan's state into
 * one comparable value. The tests cover a round trip with kept side copies, refused non-plan
 * files, the working plan and the program's own files as targets, links, a companion's open
 * transaction, a held lock and an upgrade that throws.
 */
#include "data/CPlanBackup.h"

#include "data/CDateUtil.h"
#include "data/CInstaller.h"
#include "data/CompanionName.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"
#include "data/SchemaUpgrade.h"
#include "platform/registry/CRegistryStore.h"
#include "platform/shell/CNamedLock.h"

#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A plan with the core tables and one guest.
void MakePlan(const std::string& path, const char* guest)
{
    // Every table in CPlanBackup::kCoreTables gets the same two columns, which is enough for the
    // plan check. The guest's name is pasted into the SQL text.
    CDbConnection::CreateEmpty(path);
    CDbConnection db;
    db.Open(path);
    for (const char* table : CPlanBackup::kCoreTables)
        FixtureExecute(db, std::string("CREATE TABLE ") + table + " (ID AUTOINCREMENT(1,1), Name TEXT(50))");
    FixtureExecute(db, std::string("INSERT INTO Guests (Name) VALUES ('") + guest + "')");
}

CString GuestNames(CDbConnection& connection)
{
    CDbRecordset rs;
    rs.Open(connection, "SELECT Name FROM Guests ORDER BY ID");
    CString names;
    // Names come in ID order, each followed by ";", so the one guest Anna reads as "Anna;" and an
    // empty table as an empty string.
    for (; !rs.IsEOF(); rs.MoveNext())
        names += CString(rs.GetField("Name").text) + ";";
    return names;
}

class PlanBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Database folder and InstallPath are set before the plan is made and opened, so the
        // plan lies in the install's Database folder next to the files the refusal cases name.
        fs::create_directories(m_temp.File("install/Database"));
        RegWriteString(kProgramKey, "InstallPath", m_temp.File("install").c_str());
        m_plan = m_temp.File("install/Database/Corvelle.mdb");
        MakePlan(m_plan, "Anna");
        g_MainConnection.Open(m_plan);
    }
    void TearDown() override
    {
        // Closing here lets the next SetUp open a fresh plan, and clearing the fixed clock stops
        // one test's SetFixedNow from reaching another.
        g_MainConnection.Close();
        CDateUtil::ClearFixedNow();
    }
    CString Plan() { return GuestNames(g_MainConnection); }
    int FilesInDatabaseFolder()
    {
        // Counts every entry of the Database folder, so a refused restore that left any file
        // behind would change the count.
        return static_cast<int>(std::distance(fs::directory_iterator(m_temp.File("install/Database")), {}));
    }

    // The plan as the upgrade sees it.
    CString Upgrading() { return GuestNames(*ConnectionForTag(kMainDatabaseTag)); }
    // Copies a restore makes on its way and leaves behind.
    int StagedCopies()
    {
        int staged = 0;
        for (const auto& entry : fs::directory_iterator(m_temp.File("install/Database")))
            staged += entry.path().filename().string().rfind("Corvelle restoring", 0) == 0;
        return staged;
    }

    CTempFolder m_temp;
    std::string m_plan;
    int m_upgrades = 0;
    CString m_seenByUpgrade;
    // Declared last, so it is built after m_temp and after the fields its callback writes. The
    // callback reads guests through the tagged main connection, which shows the plan the upgrade
    // was run on.
    CPlanBackup m_backup{[this] {
        ++m_upgrades;
        m_seenByUpgrade = Upgrading();
    }};
};

} // namespace

TEST_F(PlanBackupTest, BackUpChangeRestoreBringsTheOldPlanBackAndKeepsTheReplacedOne)
{
    std::string copy = m_temp.File("my backup.mdb");
    ASSERT_TRUE(m_backup.BackUp(copy.c_str()));
    FixtureExecute(g_MainConnection, "UPDATE Guests SET Name='Ben'");

    // Pins the clock so the side copy's name carries a known date and time.
    CDateUtil::SetFixedNow(1797206400); // 14 December 2026, 00:00 UTC
    ASSERT_EQ(m_backup.Restore(copy.c_str()), CPlanBackup::RestoreResult::Restored);
    EXPECT_EQ(Plan(), "Anna;"); // on the same, still open connection
    EXPECT_EQ(m_upgrades, 1);
    EXPECT_EQ(m_seenByUpgrade, "Anna;"); // the upgrade ran on the restored plan
    EXPECT_EQ(StagedCopies(), 0);

    // The plan in place before the restore is kept beside it under "Corvelle before restore " plus
    // the date and time, and it still holds Ben.
    CString side = m_backup.SideCopyPath();
    EXPECT_EQ(side, CString(m_temp.File("install/Database/Corvelle before restore 2026-12-14 00-00-00.mdb").c_str()));
    CDbConnection kept;
    kept.Open(side.ToUtf8());
    EXPECT_EQ(GuestNames(kept), "Ben;");

    // A second restore in the same second keeps its own copy beside the first.
    FixtureExecute(g_MainConnection, "UPDATE Guests SET Name='Cleo'");
    // With the clock still fixed, this restore falls in the same second, so its side copy needs a
    // different name and must leave the first copy's Ben alone.
    ASSERT_EQ(m_backup.Restore(copy.c_str()), CPlanBackup::RestoreResult::Restored);
    EXPECT_NE(m_backup.SideCopyPath(), side);
    EXPECT_EQ(GuestNames(kept), "Ben;");
    CDbConnection second;
    second.Open(m_backup.SideCopyPath().ToUtf8());
    EXPECT_EQ(GuestNames(second), "Cleo;");
}

TEST_F(PlanBackupTest, AFileThatIsNoPlanIsRefusedAndNothingChanges)
{
    std::string text = m_temp.File("notes.mdb");
    std::ofstream(text) << "Dear guests, please reply by June.\n";
    std::string empty = m_temp.File("empty.mdb");
    std::ofstream{empty};
    std::string foreign = m_temp.File("foreign.mdb");
    CDbConnection::CreateEmpty(foreign);
    {
        CDbConnection db;
        db.Open(foreign);
        FixtureExecute(db, "CREATE TABLE Invoices (ID INTEGER, Amount REAL)");
        FixtureExecute(db, "CREATE TABLE Guests (ID INTEGER)"); // one core table is not enough
    }
    int filesBefore = FilesInDatabaseFolder();
    // Plain text, a zero-length file, a database with one core table beside a foreign table, and a
    // missing path must all be NotAPlan. None may leave a side copy, a new file or an upgrade run.
    for (const std::string& path : {text, empty, foreign, m_temp.File("missing.mdb")}) {
        EXPECT_EQ(m_backup.Restore(path.c_str()), CPlanBackup::RestoreResult::NotAPlan) << path;
        EXPECT_EQ(Plan(), "Anna;") << path;
        EXPECT_TRUE(m_backup.SideCopyPath().IsEmpty()) << path;
    }
    EXPECT_EQ(FilesInDatabaseFolder(), filesBefore);
    EXPECT_EQ(m_upgrades, 0);
    // The refused files themselves are left as they were.
    EXPECT_EQ(fs::file_size(empty), 0u);
}

TEST_F(PlanBackupTest, TheWorkingPlanIsNeverItsOwnSourceOrTarget)
{
    auto before = fs::file_size(m_plan);
    EXPECT_EQ(m_backup.BackUpTo(m_plan.c_str()), CPlanBackup::BackUpResult::OntoWorkingPlan);
    // Restoring the working plan from itself is Failed rather than NotAPlan.
    EXPECT_EQ(m_backup.Restore(m_plan.c_str()), CPlanBackup::RestoreResult::Failed);
    // The same file reached by another spelling of its path.
    std::string roundabout = m_temp.File("install/Database/../Database/Corvelle.mdb");
    // The path with ".." names the same file, so it is refused as OntoWorkingPlan too, and the
    // plan's size and guests stay as they were.
    EXPECT_EQ(m_backup.BackUpTo(roundabout.c_str()), CPlanBackup::BackUpResult::OntoWorkingPlan);
    EXPECT_EQ(fs::file_size(m_plan), before);
    EXPECT_EQ(Plan(), "Anna;");
    EXPECT_EQ(m_upgrades, 0);
}

TEST_F(PlanBackupTest, BackUpWhileTheCompanionIsWritingCopiesOnlyWhatWasCommitted)
{
    CDbConnection companion;
    companion.Open(m_plan);
    // A second connection holds an open transaction with an uncommitted guest while the copy is
    // taken. The copy must hold only Anna, and no ".partial" file may remain beside it.
    companion.BeginTrans();
    FixtureExecute(companion, "INSERT INTO Guests (Name) VALUES ('Uncommitted')");

    std::string copy = m_temp.File("copy.mdb");
    ASSERT_TRUE(m_backup.BackUp(copy.c_str()));
    companion.RollbackTrans();
    CDbConnection backup;
    backup.Open(copy);
    EXPECT_EQ(GuestNames(backup), "Anna;");
    EXPECT_FALSE(fs::exists(copy + ".partial"));
}

TEST_F(PlanBackupTest, NothingIsCopiedWithoutAnOpenPlan)
{
    std::string copy = m_temp.File("my backup.mdb");
    ASSERT_TRUE(m_backup.BackUp(copy.c_str()));
    // With the plan closed, BackUp returns false without making the target, and Restore is Failed
    // without running the upgrade.
    g_MainConnection.Close();
    EXPECT_FALSE(m_backup.BackUp(m_temp.File("other.mdb").c_str()));
    EXPECT_FALSE(fs::exists(m_temp.File("other.mdb")));
    EXPECT_EQ(m_backup.Restore(copy.c_str()), CPlanBackup::RestoreResult::Failed);
    EXPECT_EQ(m_upgrades, 0);
}

TEST(PlanBackupInstalled, AnOlderPlanIsRestoredAndBroughtUpToDate)
{
    CTempFolder temp;
    CString install(temp.File("install").c_str());
    // In a real install, Accounts.mdb is not taken for a plan while the shipped Corvelle.mdb is.
    ASSERT_TRUE(CInstaller::InstallInto(install));
    RegWriteString(kProgramKey, "InstallPath", install);
    std::string database = temp.File("install/Database/");
    // Our own accounts database is no plan; the shipped plan is one.
    EXPECT_FALSE(CPlanBackup::IsPlanFile((database + "Accounts.mdb").c_str()));
    EXPECT_TRUE(CPlanBackup::IsPlanFile((database + "Corvelle.mdb").c_str()));

    std::string older = temp.File("older.mdb");
    MakePlan(older, "Anna");
    g_MainConnection.Open(database + "Corvelle.mdb");
    // No callback is passed here, yet the plan made by MakePlan gains the Hits and
    // SeatingPlanTables tables, so the restore's own upgrade brought it up to date.
    CPlanBackup backup;
    EXPECT_EQ(backup.Restore(older.c_str()), CPlanBackup::RestoreResult::Restored);
    EXPECT_EQ(GuestNames(g_MainConnection), "Anna;");
    EXPECT_TRUE(g_MainConnection.TableExists("Hits"));
    EXPECT_TRUE(g_MainConnection.TableExists("SeatingPlanTables"));
    g_MainConnection.Close();
}

TEST_F(PlanBackupTest, TheInstallsOwnFilesAreNeverATargetTheUsersOwnFilesAre)
{
    for (const char* own : CInstaller::kShippedFiles) {
        if (std::string(own) != "Corvelle.mdb")
            std::ofstream(m_temp.File(std::string("install/Database/") + own)) << "the install's own " << own;
    }
    struct Case {
        const char* target;
        bool allowed;
    } cases[] = {
        {"install/Database/Accounts.mdb", false},
        {"install/Database/CurrentDB.txt", false},
        {"install/Database/CurrentAccountsDB.txt", false},
        {"install/Database/Corvelle.mdb", false},
        {"install/Database/../Database/Accounts.mdb", false},
        // SQLite's own names beside either database: the next open would
        // take a back up named as the journal for a hot journal.
        {"install/Database/Corvelle.mdb-journal", false},
        {"install/Database/Corvelle.mdb-wal", false},
        {"install/Database/Corvelle.mdb-shm", false},
        {"install/Database/Accounts.mdb-journal", false},
        {"install/Database/Accounts.mdb-wal", false},
        {"install/Database/../Database/Accounts.mdb-shm", false},
        {"install/Database/Corvelle.mdb-journal.mdb", true},
        {"install/Database/Autosave.mdb", true},
        {"install/Database/Our plan 1 June.mdb", true},
        {"elsewhere.mdb", true},
    };
    for (const Case& c : cases) {
        std::string target = m_temp.File(c.target);
        EXPECT_EQ(m_backup.BackUp(target.c_str()), c.allowed) << c.target;
        // The refused SQLite side-file names are the only refused cases with a hyphen, and they
        // did not exist before, so they must not even be created.
        if (!c.allowed && std::string(c.target).find("-") != std::string::npos) {
            EXPECT_FALSE(fs::exists(target)) << c.target;
        }
        if (c.allowed) {
            // Each allowed target must be a working copy of the plan holding Anna.
            CDbConnection copy;
            copy.Open(target);
            EXPECT_EQ(GuestNames(copy), "Anna;") << c.target;
        }
    }
    std::ifstream accounts(m_temp.File("install/Database/Accounts.mdb"));
    std::string kept((std::istreambuf_iterator<char>(accounts)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "the install's own Accounts.mdb");
    EXPECT_EQ(Plan(), "Anna;");
}

// A link is followed to where it leads, dangling or not: one that leads to
// a file of the program's own (or to where it would be) is refused with its
// notice and left as it was; one that leads to the user's own file is
// replaced by the back up as any file is.
TEST_F(PlanBackupTest, ALinkToTheProgramsOwnFilesTheSettingsOrTheCompanionsLockIsNoTarget)
{
    fs::create_directories(m_temp.File("links"));
    // A link to the whole Database folder lets one case reach a side file by way of a folder link.
    fs::create_directory_symlink(m_temp.File("install/Database"), m_temp.File("links/database"));
    const std::string settings = registry::StoreFile().ToUtf8();
    ASSERT_TRUE(fs::exists(settings));
    // The companion's lock file must not exist yet, so the dangling case below leads to where it
    // would be.
    const std::string companionLock = CNamedLock::LockFilePath(kCompanionName).ToUtf8();
    ASSERT_FALSE(fs::exists(companionLock)) << "no companion has run";
    struct Case {
        const char* link;
        std::string leadsTo;
        CPlanBackup::BackUpResult result;
    } cases[] = {
        {"plan.mdb", m_plan, CPlanBackup::BackUpResult::OntoWorkingPlan},
        {"journal.mdb", m_plan + "-journal", CPlanBackup::BackUpResult::OntoOwnFile}, // dangling
        {"accounts.mdb", m_temp.File("install/Database/Accounts.mdb"), CPlanBackup::BackUpResult::OntoOwnFile},
        {"accounts wal.mdb", "../install/Database/Accounts.mdb-wal", CPlanBackup::BackUpResult::OntoOwnFile},
        {"through a folder link.mdb", "database/Corvelle.mdb-shm", CPlanBackup::BackUpResult::OntoOwnFile},
        {"a link to a link.mdb", "journal.mdb", CPlanBackup::BackUpResult::OntoOwnFile},
        {"settings.mdb", settings, CPlanBackup::BackUpResult::OntoOwnFile},
        {"companion lock.mdb", companionLock, CPlanBackup::BackUpResult::OntoOwnFile}, // dangling
        {"a loop.mdb", "a loop.mdb", CPlanBackup::BackUpResult::OntoOwnFile},
        {"mine.mdb", m_temp.File("my own.mdb"), CPlanBackup::BackUpResult::Copied},
    };
    for (const Case& c : cases) {
        const std::string link = m_temp.File(std::string("links/") + c.link);
        // Relative targets resolve against the links folder, so "journal.mdb" makes a link to a
        // link and "a loop.mdb" points at itself.
        fs::create_symlink(c.leadsTo, link);
        EXPECT_EQ(m_backup.BackUpTo(link.c_str()), c.result) << c.link;
        // A copy replaces the link itself, so only refused links are checked as left unchanged.
        if (c.result == CPlanBackup::BackUpResult::Copied)
            continue;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << c.link << " stays a link";
        EXPECT_EQ(fs::read_symlink(link), c.leadsTo) << c.link;
    }
    EXPECT_FALSE(fs::exists(m_plan + "-journal"));
    // No refused dangling link may create its target; Accounts.mdb never existed in this fixture.
    EXPECT_FALSE(fs::exists(m_temp.File("install/Database/Accounts.mdb")));
    EXPECT_FALSE(fs::exists(companionLock));
    // The settings file itself, by its own name and another spelling.
    for (const std::string& target : {settings, fs::path(settings).parent_path().string() + "/./Orvanta.conf"})
        EXPECT_EQ(m_backup.BackUpTo(target.c_str()), CPlanBackup::BackUpResult::OntoOwnFile) << target;
    // The lock file of a running companion, by its name and through a link.
    CNamedLock companion(kCompanionName);
    // Acquire creates the lock file. It must be refused both by its name and through a link, and
    // it must stay empty.
    ASSERT_TRUE(companion.Acquire());
    const std::string lockLink = m_temp.File("links/running companion.mdb");
    fs::create_symlink(companionLock, lockLink);
    for (const std::string& target : {companionLock, lockLink})
        EXPECT_EQ(m_backup.BackUpTo(target.c_str()), CPlanBackup::BackUpResult::OntoOwnFile) << target;
    EXPECT_EQ(fs::file_size(companionLock), 0u) << "the lock file stays as the companion made it";
    // The install path still reads back, so the settings file was not written over.
    EXPECT_EQ(GetInstallPath(), CString(m_temp.File("install").c_str())) << "the settings stay";
    EXPECT_EQ(Plan(), "Anna;");
}

// The upgrade runs on a copy of the back up before it takes the plan's
// place: one that fails leaves the plan and the chosen file untouched.
TEST_F(PlanBackupTest, ARestoreWhoseUpgradeFailsLeavesThePlanAsItWas)
{
    std::string older = m_temp.File("older.mdb");
    MakePlan(older, "Bella");
    const auto olderSize = fs::file_size(older);
    // This callback reads the guests, writes through the tagged connection and then throws
    // CDbError, so the half-done change would show if it reached the plan.
    CPlanBackup failing([this] {
        m_seenByUpgrade = Upgrading();
        ConnectionForTag(kMainDatabaseTag)->Execute("INSERT INTO Guests (Name) VALUES ('Half upgraded')");
        throw CDbError("disk I/O error");
    });
    // A thrown upgrade gives NotUpgraded. The callback saw Bella on the copy, the plan still holds
    // Anna, a side copy exists, no staging copy remains, and older.mdb keeps its content and size.
    EXPECT_EQ(failing.Restore(older.c_str()), CPlanBackup::RestoreResult::NotUpgraded);
    EXPECT_EQ(m_seenByUpgrade, "Bella;"); // the upgrade ran on the copy
    EXPECT_EQ(Plan(), "Anna;");
    EXPECT_TRUE(fs::exists(failing.SideCopyPath().ToUtf8()));
    EXPECT_EQ(StagedCopies(), 0);
    CDbConnection chosen;
    chosen.Open(older);
    EXPECT_EQ(GuestNames(chosen), "Bella;");
    EXPECT_EQ(fs::file_size(older), olderSize);
    // The tag must point back at g_MainConnection once the failed restore is over.
    EXPECT_EQ(ConnectionForTag(kMainDatabaseTag), &g_MainConnection);
}

TEST_F(PlanBackupTest, APlanThatAnotherProgramHoldsIsNotCalledNotAPlan)
{
    std::string busy = m_temp.File("busy.mdb");
    MakePlan(busy, "Bella");
    CDbConnection holder;
    holder.Open(busy);
    // BEGIN EXCLUSIVE with a write keeps the file locked so the restore cannot read it. The result
    // must be Failed with a "locked" error, not NotAPlan.
    FixtureExecute(holder, "BEGIN EXCLUSIVE");
    FixtureExecute(holder, "INSERT INTO Guests (Name) VALUES ('Held')");
    EXPECT_EQ(m_backup.Restore(busy.c_str()), CPlanBackup::RestoreResult::Failed);
    EXPECT_NE(LastDatabaseError().Find("locked"), -1) << LastDatabaseError().ToUtf8();
    FixtureExecute(holder, "ROLLBACK");
    EXPECT_EQ(Plan(), "Anna;");
    EXPECT_EQ(m_upgrades, 0);
}
