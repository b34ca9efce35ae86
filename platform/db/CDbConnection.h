#pragma once
// A connection to one database file: the ADO connection of the original
// design, over SQLite.

#include "platform/db/CDbValue.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

struct sqlite3;

class CDbConnection;

// The moments of a write that a test may stop a process at: around each
// statement Execute or ExecuteInsert runs, around the commit of each
// outermost transaction (a savepoint's release is no commit), and around
// each step and the end of a copy over the connection's own database
// (RestoreFrom; its last step commits the whole copy). A back up to another
// file (BackupTo) writes no database a connection holds and is not told.
enum class CDbWritePoint {
    BeforeStatement,
    AfterStatement,
    BeforeCommit,
    AfterCommit,
    BeforeCopyStep,
    AfterCopyStep,
    BeforeCopyEnd,
    AfterCopyEnd,
};

// What the write hook is told at a point.
struct CDbWriteEvent {
    CDbWritePoint m_Point;
    // Around a statement: its text as given, and whether it writes (false
    // for a read or a table made with its first column).
    const std::string* m_Sql = nullptr;
    bool m_Writes = false;
    // After a statement that writes: the rows it inserted, changed or
    // deleted (its triggers' too); for a change of the schema, 1 when the
    // schema changed and 0 when it did not; -1 for any other statement.
    long long m_Changed = -1;
};

// What the hook answers before a statement, a commit or a copy step: go on,
// or fail it as a full disk would (CDbError with SQLite's SQLITE_FULL), with
// nothing written.
enum class CDbWriteVerdict { Go, Refuse };

// For the crash tests: the tables each statement a connection prepares
// reads or writes (a change of a table's schema counts as a write of it).
enum class CDbTableUse { Read, Write };
using CDbTableWatch = std::function<void(CDbTableUse use, const std::string& table)>;
using CDbWriteHook = std::function<CDbWriteVerdict(CDbConnection& connection, const CDbWriteEvent& event)>;

class CDbConnection {
public:
    CDbConnection() = default;
    ~CDbConnection();
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    // Opens an existing database file; a missing file or one that is not a
    // database raises CDbError and nothing is created.
    void Open(const std::string& path);
    // Makes a new, empty database file; only build tools and tests make
    // databases, the programs open the shipped ones.
    static void CreateEmpty(const std::string& path);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    const std::string& Path() const { return m_path; }

    // Runs exactly one statement (Jet dialect accepted), with its "?" bound
    // to the values in order; returns the rows changed. Text holding a
    // second statement is refused and nothing runs.
    int Execute(const std::string& sql, const CDbParams& params = {});
    // Runs one INSERT and returns the id of the row it made.
    std::int64_t ExecuteInsert(const std::string& sql, const CDbParams& params = {});

    // Transactions nest: one begun inside another is a savepoint, whose
    // rollback undoes only its own work; nothing is written for good until
    // the outermost commits.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;
    int TransactionDepth() const { return m_depth; }

    // Both raise CDbError when the schema cannot be read (a locked or
    // damaged file), which is not the same as "no".
    bool TableExists(const std::string& table) const;
    bool ColumnExists(const std::string& table, const std::string& column) const;
    // SQLite's quick check of every page: false for a damaged file; raises
    // CDbError when another connection's lock keeps it from reading.
    bool QuickCheck() const;

    // How long a statement waits for another connection's lock.
    void SetBusyTimeout(int milliseconds);

    // How far a copy has got: the pages copied and the pages there are,
    // told after each step of a few hundred kilobytes. What it raises ends
    // the copy, which then leaves nothing changed, and goes on to the caller.
    using CCopyProgress = std::function<void(int copied, int total)>;
    // Consistent copies through SQLite's online backup, safe while another
    // process holds the file.
    void BackupTo(const std::string& path, const CCopyProgress& progress = {}) const;
    void RestoreFrom(const std::string& path, const CCopyProgress& progress = {});

    sqlite3* Handle() const { return m_db; }

    // For the crash tests only: the hook sees every write point of every
    // connection of the process; empty (the default) turns it off.
    static void SetWriteHook(CDbWriteHook hook);
    // For the crash tests only: told of the tables used by the statements of
    // connections opened while it is set; empty (the default) turns it off.
    static void SetTableWatch(CDbTableWatch watch);

private:
    // Tells the hook; raises CDbError as a full disk would when it refuses.
    void Notify(const CDbWriteEvent& event);
    void Notify(CDbWritePoint point) { Notify(CDbWriteEvent{point}); }
    // Runs a statement given to Execute or ExecuteInsert, telling the watch
    // and the hook around it; the rows it changed.
    int RunWrite(const std::string& sql, const std::string& given, const CDbParams& params);

    void Require() const;
    int Run(const std::string& sql, const CDbParams& params = {});
    // Forgets the transactions SQLite has already ended by itself (it rolls
    // back on some I/O and memory failures).
    void SyncDepth();

    sqlite3* m_db = nullptr;
    int m_depth = 0;
    std::string m_path;
    std::set<std::string> m_deferredTables; // upper-cased names
};

// Begins a transaction and rolls it back unless Commit is called.
class CDbTransaction {
public:
    explicit CDbTransaction(CDbConnection& connection);
    ~CDbTransaction();
    // Raises CDbError when the commit itself fails (a full disk, a lock held
    // past the busy timeout); the work is then rolled back.
    void Commit();
    // The same for screens: false, with the work rolled back, when the
    // commit fails, so the caller can tell the user the change was not saved.
    [[nodiscard]] bool TryCommit();

private:
    CDbConnection& m_connection;
    bool m_done = false;
};
