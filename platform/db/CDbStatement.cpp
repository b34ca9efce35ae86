/*
 * Prepares one SQLite statement, binds its values and hands its rows out one at a time. The
 * constructor refuses text that holds a second statement, and any mismatch between the "?" and the
 * values given. Every failure goes through Fail, which finalizes the statement and then raises
 * CDbError with the text attached. A caller then steps with Step or Run, and reads each row's
 * columns with Column or ReadColumn between steps.
 */
#include "platform/db/CDbStatement.h"

#include "platform/db/CDbError.h"

#include <sqlite3.h>

#include <climits>

CDbStatement::CDbStatement(sqlite3* db, const std::string& sql, const CDbParams& params) : m_db(db), m_sql(sql)
{
    if (!m_db)
        throw CDbError("the connection is closed");
    const char* tail = nullptr;
    // sqlite3_prepare_v2 takes the length as an int, so longer text cannot be passed whole.
    if (sql.size() > INT_MAX)
        throw CDbError("statement too long");
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, &tail) != SQLITE_OK)
        Fail(sqlite3_errmsg(m_db), sqlite3_extended_errcode(m_db));
    // A success without a statement means the text held only spaces or comments.
    if (!m_stmt)
        throw CDbError("no statement in [" + sql + "]");
    // Whatever follows may be only spaces, semicolons and comments.
    const char* end = sql.c_str() + sql.size();
    // Each pass prepares the rest of the text. A success with no statement means only filler
    // remained; a statement or an error refuses the whole text. A pass that reads nothing ends the
    // loop, so it cannot turn forever.
    while (tail && tail < end) {
        sqlite3_stmt* more = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(m_db, tail, static_cast<int>(end - tail), &more, &next);
        sqlite3_finalize(more);
        if (rc != SQLITE_OK || more)
            Fail("only one statement may run at a time", SQLITE_MISUSE);
        if (next == tail)
            break;
        tail = next;
    }
    int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != static_cast<int>(params.size()))
        Fail("the statement takes " + std::to_string(expected) + " values, " + std::to_string(params.size()) +
                 " were given",
             SQLITE_RANGE);
    // SQLite numbers its parameters from 1, hence i + 1.
    for (int i = 0; i < expected; ++i) {
        const CDbParam& p = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (p.type) {
        case CDbValue::Null: rc = sqlite3_bind_null(m_stmt, i + 1); break;
        case CDbValue::Integer: rc = sqlite3_bind_int64(m_stmt, i + 1, p.integer); break;
        case CDbValue::Real: rc = sqlite3_bind_double(m_stmt, i + 1, p.real); break;
        case CDbValue::Text:
            // SQLITE_TRANSIENT makes SQLite copy the text, and the byte count keeps any zero byte
            // inside it.
            rc = sqlite3_bind_text64(m_stmt, i + 1, p.text.data(), p.text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        if (rc != SQLITE_OK)
            Fail(sqlite3_errmsg(m_db), rc);
    }
}

CDbStatement::~CDbStatement()
{
    sqlite3_finalize(m_stmt);
}

void CDbStatement::Fail(const std::string& message, int code)
{
    // The destructor does not run when the constructor throws.
    sqlite3_finalize(m_stmt);
    // Clearing it means the destructor, after a failed Step, finalizes null instead of the same
    // statement a second time.
    m_stmt = nullptr;
    throw CDbError(message + " [" + m_sql + "]", code);
}

bool CDbStatement::Step()
{
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other code, such as SQLITE_BUSY for a locked file, finalizes the statement and raises.
    Fail(sqlite3_errmsg(m_db), sqlite3_extended_errcode(m_db));
}

bool CDbStatement::Writes() const
{
    return sqlite3_stmt_readonly(m_stmt) == 0;
}

void CDbStatement::Run()
{
    while (Step()) {
    }
}

int CDbStatement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

std::string CDbStatement::ColumnName(int column) const
{
    const char* name = sqlite3_column_name(m_stmt, column);
    return name ? name : "";
}

CDbValue CDbStatement::Column(int column) const
{
    CDbValue v;
    ReadColumn(column, v);
    return v;
}

void CDbStatement::ReadColumn(int column, CDbValue& into) const
{
    // Both numbers are reset so that a reused value keeps nothing from its previous row.
    into.integer = 0;
    into.real = 0;
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        into.type = CDbValue::Integer;
        into.integer = sqlite3_column_int64(m_stmt, column);
        into.text.clear();
        break;
    case SQLITE_FLOAT:
        into.type = CDbValue::Real;
        into.real = sqlite3_column_double(m_stmt, column);
        into.text.clear();
        break;
    case SQLITE_NULL:
        into.type = CDbValue::Null;
        into.text.clear();
        break;
    // SQLITE_TEXT and SQLITE_BLOB both end here. The text is fetched before its byte count, the
    // order SQLite asks for so that the count fits the text returned, and assign reuses the
    // string's room.
    default: {
        into.type = CDbValue::Text;
        const unsigned char* t = sqlite3_column_text(m_stmt, column);
        into.text.assign(t ? reinterpret_cast<const char*>(t) : "",
                         static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
        break;
    }
    }
}
