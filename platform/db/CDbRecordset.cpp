#include "platform/db/CDbRecordset.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "platform/db/CJetDialect.h"

#include <sqlite3.h>
#include <strings.h>

void CDbRecordset::Open(CDbConnection& connection, const std::string& sql)
{
    Close();
    if (!connection.IsOpen())
        throw CDbError("the connection is closed");
    sqlite3* db = connection.Handle();
    std::string text = jet::Translate(sql).sql;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        throw CDbError(msg + " [" + sql + "]");
    }
    if (!st)
        throw CDbError("empty statement");
    int columns = sqlite3_column_count(st);
    m_names.clear();
    for (int c = 0; c < columns; ++c)
        m_names.emplace_back(sqlite3_column_name(st, c));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<CDbValue> row(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            CDbValue& v = row[static_cast<size_t>(c)];
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                v.type = CDbValue::Integer;
                v.integer = sqlite3_column_int64(st, c);
                break;
            case SQLITE_FLOAT:
                v.type = CDbValue::Real;
                v.real = sqlite3_column_double(st, c);
                break;
            case SQLITE_NULL:
                break;
            default: {
                v.type = CDbValue::Text;
                const unsigned char* t = sqlite3_column_text(st, c);
                v.text.assign(t ? reinterpret_cast<const char*>(t) : "",
                              static_cast<size_t>(sqlite3_column_bytes(st, c)));
                break;
            }
            }
        }
        m_rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        m_rows.clear();
        throw CDbError(msg + " [" + sql + "]", rc);
    }
    sqlite3_finalize(st);
    m_row = 0;
    m_open = true;
}

void CDbRecordset::Close()
{
    m_open = false;
    m_row = 0;
    m_names.clear();
    m_rows.clear();
}

void CDbRecordset::MoveNext()
{
    if (!m_open)
        throw CDbError("the recordset is closed");
    if (m_row < m_rows.size())
        ++m_row;
}

int CDbRecordset::FieldIndex(const std::string& name) const
{
    for (size_t i = 0; i < m_names.size(); ++i)
        if (strcasecmp(m_names[i].c_str(), name.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

const CDbValue& CDbRecordset::GetField(const std::string& name) const
{
    if (!m_open)
        throw CDbError("the recordset is closed");
    if (m_row >= m_rows.size())
        throw CDbError("no current row");
    int i = FieldIndex(name);
    if (i < 0)
        throw CDbError("no column " + name);
    return m_rows[m_row][static_cast<size_t>(i)];
}
