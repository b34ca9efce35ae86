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
// statement Execute or ExecuteInsert runs, and around the commit of each
// outermost transaction (a savepoint's release is no commit).
enum class CDbWritePoint { BeforeStatement, AfterStatement, BeforeCommit, AfterCommit };
using CDbWriteHook = void (*)(CDbConnection& connection, CDbWritePoint point);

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
    // connection of the process; null (the default) turns it off.
    static void SetWriteHook(CDbWriteHook hook);

private:
    void Notify(CDbWritePoint point);

    void Require() const;
    int Run(const std::string& sql, const CDbParams& params = {});
    // Execute's work once the hook has seen the statement.
    int Translated(const std::string& sql, const CDbParams& params);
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
