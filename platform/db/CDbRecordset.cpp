#include "platform/db/CDbRecordset.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "platform/db/CDbStatement.h"
#include "platform/db/CJetDialect.h"

#include <strings.h>

void CDbRecordset::Open(CDbConnection& connection, const std::string& sql, const CDbParams& params)
{
    Close();
    if (!connection.IsOpen())
        throw CDbError("the connection is closed");
    CDbStatement statement(connection.Handle(), jet::Translate(sql).sql, params);
    std::vector<std::string> names;
    int columns = statement.ColumnCount();
    for (int c = 0; c < columns; ++c)
        names.push_back(statement.ColumnName(c));
    std::vector<std::vector<CDbValue>> rows;
    while (statement.Step()) {
        std::vector<CDbValue> row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(statement.Column(c));
        rows.push_back(std::move(row));
    }
    std::vector<bool> firstOfName(names.size(), true);
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t earlier = 0; earlier < i && firstOfName[i]; ++earlier)
            firstOfName[i] = strcasecmp(names[earlier].c_str(), names[i].c_str()) != 0;
    m_names = std::move(names);
    m_firstOfName = std::move(firstOfName);
    m_lastField = 0;
    m_rows = std::move(rows);
    m_row = 0;
    m_open = true;
}

void CDbRecordset::Close()
{
    m_open = false;
    m_row = 0;
    m_names.clear();
    m_firstOfName.clear();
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
    // A row read into one call's arguments may come in either order.
    for (size_t guess : {m_lastField + 1, m_lastField - 1})
        if (guess < m_names.size() && m_firstOfName[guess] &&
            strcasecmp(m_names[guess].c_str(), name.c_str()) == 0) {
            m_lastField = guess;
            return static_cast<int>(guess);
        }
    for (size_t i = 0; i < m_names.size(); ++i)
        if (strcasecmp(m_names[i].c_str(), name.c_str()) == 0) {
            m_lastField = i;
            return static_cast<int>(i);
        }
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
