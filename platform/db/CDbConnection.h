#pragma once
// A connection to one database file: the ADO connection of the original
// design, over SQLite.

#include <cstdint>
#include <set>
#include <string>

struct sqlite3;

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

    // Runs one statement (Jet dialect accepted); returns the rows changed.
    int Execute(const std::string& sql);
    // Runs one INSERT and returns the id of the row it made.
    std::int64_t ExecuteInsert(const std::string& sql);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;

    bool TableExists(const std::string& table) const;

    // Consistent copies through SQLite's online backup, safe while another
    // process holds the file.
    void BackupTo(const std::string& path) const;
    void RestoreFrom(const std::string& path);

    sqlite3* Handle() const { return m_db; }

private:
    void Require() const;
    int Run(const std::string& sql);

    sqlite3* m_db = nullptr;
    std::string m_path;
    std::set<std::string> m_deferredTables; // upper-cased names
};

// Begins a transaction and rolls it back unless Commit is called.
class CDbTransaction {
public:
    explicit CDbTransaction(CDbConnection& connection);
    ~CDbTransaction();
    void Commit();

private:
    CDbConnection& m_connection;
    bool m_done = false;
};
