#include "platform/db/CDbConnection.h"

#include "platform/db/CDbError.h"
#include "platform/db/CDbStatement.h"
#include "platform/db/CJetDialect.h"
#include "platform/db/CWritingRoutine.h"
#include "platform/files/DurableRename.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace {

constexpr int kBusyTimeoutMs = 5000;

// How every connection writes: see Open.
constexpr const char* kDurableWrites = "PRAGMA synchronous=EXTRA";

CDbWriteHook g_writeHook;
CDbTableWatch g_tableWatch;

int TellTableUse(void*, int action, const char* first, const char* second, const char*, const char*)
{
    if (!g_tableWatch)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ:
        if (first)
            g_tableWatch(CDbTableUse::Read, first);
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_DROP_TABLE:
        if (first)
            g_tableWatch(CDbTableUse::Write, first);
        break;
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_DROP_INDEX:
        if (second)
            g_tableWatch(CDbTableUse::Write, second);
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string Unbracket(const std::string& name)
{
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return name.substr(1, name.size() - 2);
    return name;
}

[[noreturn]] void Fail(sqlite3* db, const std::string& what)
{
    int code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
    std::string msg = what + ": " + (db ? sqlite3_errmsg(db) : "no connection");
    throw CDbError(msg, code);
}

// Pages a step of a copy takes: 64 pages of 4 KB make a step a small
// fraction of a second, so its progress moves smoothly.
constexpr int kPagesPerStep = 64;

// Copies every page of one open database into another, a step at a time;
// notify (when given) is told around each step and around the end.
void CopyDatabase(sqlite3* from, sqlite3* to, const CDbConnection::CCopyProgress& progress,
                  const std::function<void(CDbWritePoint)>& notify = {})
{
    auto tell = [&](CDbWritePoint point) {
        if (notify)
            notify(point);
    };
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        Fail(to, "backup");
    // Another process (the companion) may hold the file for a moment; wait
    // for it as long as the busy timeout, never for ever.
    int rc;
    int waitedMs = 0;
    try {
        do {
            tell(CDbWritePoint::BeforeCopyStep);
            rc = sqlite3_backup_step(backup, progress ? kPagesPerStep : -1);
            tell(CDbWritePoint::AfterCopyStep);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                if (waitedMs >= kBusyTimeoutMs)
                    break;
                sqlite3_sleep(50);
                waitedMs += 50;
            } else if ((rc == SQLITE_OK || rc == SQLITE_DONE) && progress) {
                const int total = sqlite3_backup_pagecount(backup);
                progress(total - sqlite3_backup_remaining(backup), total);
            }
        } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
        tell(CDbWritePoint::BeforeCopyEnd);
    } catch (...) {
        sqlite3_backup_finish(backup); // the copy unfinished rolls back
        throw;
    }
    sqlite3_backup_finish(backup);
    tell(CDbWritePoint::AfterCopyEnd);
    if (rc != SQLITE_DONE)
        throw CDbError(std::string("backup: ") + sqlite3_errstr(rc), rc);
}

} // namespace

CDbConnection::~CDbConnection()
{
    Close();
}

void CDbConnection::Open(const std::string& path)
{
    Close();
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw CDbError("no database file at " + path, SQLITE_CANTOPEN);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw CDbError("cannot open " + path + ": " + msg, rc);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A file that is not a database fails here rather than on first use.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw CDbError("not a database: " + path + ": " + msg, rc);
    }
    // Journal: the rollback journal with synchronous EXTRA, not WAL. The plan
    // is one file that users copy, back up and move by hand, and that the
    // companion opens from a second process. With the rollback journal every
    // committed change is in that file itself, the journal is synced before
    // the file is touched and the file before the commit returns, so a killed
    // program or a power cut loses no change it saved, and a hot journal
    // left behind is rolled back by the next opener. WAL would keep recent
    // commits in a "-wal" file beside the plan until a checkpoint (a plan
    // copied without it lacks them) and needs shared memory beside the file.
    // Its gain, readers that do not wait for the writer, matters little
    // here: the companion reads rarely and briefly, and the busy timeout
    // covers the wait. EXTRA, not FULL: a commit ends by deleting the
    // journal, and only EXTRA syncs the folder after that; without it a
    // power cut just after a save can bring the journal back, and the next
    // opener would roll the saved change back.
    rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, kDurableWrites, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw CDbError("cannot set up " + path + ": " + msg, rc);
    }
    if (g_tableWatch)
        sqlite3_set_authorizer(db, TellTableUse, nullptr);
    m_db = db;
    m_path = path;
    m_depth = 0;
    m_deferredTables.clear();
}

void CDbConnection::CreateEmpty(const std::string& path)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA user_version=0; VACUUM;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw CDbError("cannot create " + path, rc);
}

void CDbConnection::Close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
    m_deferredTables.clear();
}

void CDbConnection::Require() const
{
    if (!m_db)
        throw CDbError("the connection is closed");
}

void CDbConnection::SetWriteHook(CDbWriteHook hook)
{
    g_writeHook = hook;
}

void CDbConnection::SetTableWatch(CDbTableWatch watch)
{
    g_tableWatch = watch;
}

void CDbConnection::Notify(const CDbWriteEvent& event)
{
    if (g_writeHook && g_writeHook(*this, event) == CDbWriteVerdict::Refuse)
        throw CDbError("database or disk is full", SQLITE_FULL);
}

int CDbConnection::Run(const std::string& sql, const CDbParams& params)
{
    CDbStatement statement(m_db, sql, params);
    statement.Run();
    return sqlite3_changes(m_db);
}

namespace {

// The first word of a statement, upper-cased.
std::string FirstWord(const std::string& sql)
{
    size_t begin = 0;
    while (begin < sql.size() && std::isspace(static_cast<unsigned char>(sql[begin])))
        ++begin;
    size_t end = begin;
    while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end])))
        ++end;
    return Upper(sql.substr(begin, end - begin));
}

long long SchemaVersion(sqlite3* db)
{
    CDbStatement version(db, "PRAGMA schema_version", {});
    return version.Step() ? version.Column(0).AsInteger() : -1;
}

} // namespace

int CDbConnection::RunWrite(const std::string& sql, const std::string& given, const CDbParams& params)
{
    CDbStatement statement(m_db, sql, params);
    const bool writes = statement.Writes();
    if (writes)
        CWritingRoutine::Tell(given);
    const std::string verb = g_writeHook && writes ? FirstWord(sql) : std::string();
    const bool schema = verb == "CREATE" || verb == "ALTER" || verb == "DROP";
    const bool rows = verb == "INSERT" || verb == "UPDATE" || verb == "DELETE" || verb == "REPLACE" || verb == "WITH";
    const long long schemaBefore = schema ? SchemaVersion(m_db) : 0;
    const long long totalBefore = sqlite3_total_changes64(m_db);
    Notify(CDbWriteEvent{CDbWritePoint::BeforeStatement, &given, writes});
    statement.Run();
    const int changed = sqlite3_changes(m_db);
    if (g_writeHook) {
        long long effect = -1;
        if (schema)
            effect = SchemaVersion(m_db) != schemaBefore ? 1 : 0;
        else if (rows)
            effect = sqlite3_total_changes64(m_db) - totalBefore;
        Notify(CDbWriteEvent{CDbWritePoint::AfterStatement, &given, writes, effect});
    }
    return changed;
}

void CDbConnection::SetBusyTimeout(int milliseconds)
{
    Require();
    sqlite3_busy_timeout(m_db, milliseconds);
}

int CDbConnection::Execute(const std::string& sql, const CDbParams& params)
{
    Require();
    jet::Translation t = jet::Translate(sql);
    if (!t.deferredTable.empty()) {
        // A table without columns is made with its first column.
        Notify(CDbWriteEvent{CDbWritePoint::BeforeStatement, &sql});
        std::string name = Unbracket(t.deferredTable);
        if (TableExists(name))
            throw CDbError("table " + name + " already exists");
        m_deferredTables.insert(Upper(name));
        Notify(CDbWriteEvent{CDbWritePoint::AfterStatement, &sql});
        return 0;
    }
    if (!t.addColumnTable.empty()) {
        auto it = m_deferredTables.find(Upper(Unbracket(t.addColumnTable)));
        if (it != m_deferredTables.end()) {
            int n = RunWrite("CREATE TABLE " + t.addColumnTable + " (" + t.addColumnDefinition + ")", sql, params);
            m_deferredTables.erase(it);
            return n;
        }
    }
    return RunWrite(t.sql, sql, params);
}

std::int64_t CDbConnection::ExecuteInsert(const std::string& sql, const CDbParams& params)
{
    Require();
    jet::Translation t = jet::Translate(sql);
    if (RunWrite(t.sql, sql, params) < 1)
        throw CDbError("the insert made no row [" + sql + "]");
    return sqlite3_last_insert_rowid(m_db);
}

namespace {

std::string SavepointName(int depth)
{
    return "nested" + std::to_string(depth);
}

} // namespace

void CDbConnection::SyncDepth()
{
    if (m_depth > 0 && sqlite3_get_autocommit(m_db) != 0) {
        m_depth = 0;
        m_deferredTables.clear();
    }
}

void CDbConnection::BeginTrans()
{
    Require();
    SyncDepth();
    if (m_depth == 0)
        Run("BEGIN IMMEDIATE");
    else
        Run("SAVEPOINT " + SavepointName(m_depth));
    ++m_depth;
}

void CDbConnection::CommitTrans()
{
    Require();
    SyncDepth();
    if (m_depth == 0) {
        // SQLite has already undone the work, or nothing was begun.
        throw CDbError("no transaction to commit");
    }
    if (m_depth > 1) {
        Run("RELEASE " + SavepointName(m_depth - 1));
        --m_depth;
        return;
    }
    Notify(CDbWritePoint::BeforeCommit);
    Run("COMMIT");
    m_depth = 0;
    Notify(CDbWritePoint::AfterCommit);
}

void CDbConnection::RollbackTrans()
{
    Require();
    SyncDepth();
    if (m_depth <= 1) {
        m_depth = 0;
        if (InTransaction())
            Run("ROLLBACK");
        m_deferredTables.clear();
        return;
    }
    --m_depth;
    std::string name = SavepointName(m_depth);
    Run("ROLLBACK TO " + name);
    Run("RELEASE " + name);
}

bool CDbConnection::InTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

bool CDbConnection::TableExists(const std::string& table) const
{
    Require();
    CDbStatement lookup(m_db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {table});
    return lookup.Step();
}

bool CDbConnection::QuickCheck() const
{
    Require();
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    bool sound = rc == SQLITE_OK;
    int rows = 0;
    while (sound && (rc = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        sound = ++rows == 1 && text && std::string(reinterpret_cast<const char*>(text)) == "ok";
    }
    if (sound && rc != SQLITE_DONE)
        sound = false;
    sqlite3_finalize(check);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        throw CDbError("the database is busy: " + m_path, rc);
    return sound && rows == 1;
}

bool CDbConnection::ColumnExists(const std::string& table, const std::string& column) const
{
    Require();
    CDbStatement lookup(m_db, "SELECT 1 FROM pragma_table_info(?) WHERE name=? COLLATE NOCASE", {table, column});
    return lookup.Step();
}

void CDbConnection::BackupTo(const std::string& path, const CCopyProgress& progress) const
{
    Require();
    namespace fs = std::filesystem;
    std::string temp = path + ".partial";
    std::error_code ec;
    fs::remove(temp, ec);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(dest);
        fs::remove(temp, ec);
        throw CDbError("cannot write " + path, rc);
    }
    try {
        if (sqlite3_exec(dest, kDurableWrites, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail(dest, "cannot set up " + temp);
        CopyDatabase(m_db, dest, progress);
    } catch (...) {
        sqlite3_close(dest);
        fs::remove(temp, ec);
        throw;
    }
    sqlite3_close(dest);
    if (!files::RenameDurably(temp, path, ec)) {
        fs::remove(temp, ec);
        throw CDbError("cannot write " + path);
    }
}

void CDbConnection::RestoreFrom(const std::string& path, const CCopyProgress& progress)
{
    Require();
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(source);
        throw CDbError("cannot open " + path, rc);
    }
    CWritingRoutine::Tell("restore");
    try {
        CopyDatabase(source, m_db, progress, [this](CDbWritePoint point) { Notify(point); });
    } catch (...) {
        sqlite3_close(source);
        throw;
    }
    sqlite3_close(source);
    m_deferredTables.clear();
}

CDbTransaction::CDbTransaction(CDbConnection& connection) : m_connection(connection)
{
    m_connection.BeginTrans();
}

CDbTransaction::~CDbTransaction()
{
    if (!m_done) {
        try {
            m_connection.RollbackTrans();
        } catch (...) {
        }
    }
}

void CDbTransaction::Commit()
{
    m_connection.CommitTrans();
    m_done = true;
}

bool CDbTransaction::TryCommit()
{
    try {
        Commit();
        return true;
    } catch (const CDbError&) {
        return false;
    }
}
