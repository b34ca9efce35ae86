#include "platform/db/CDbRecordset.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "platform/db/CDbStatement.h"
#include "platform/db/CJetDialect.h"

#include <cctype>
#include <mutex>
#include <strings.h>

namespace {

// The name in small letters, in the caller's buffer when it fits.
std::string_view LowerCase(const std::string& name, char* buffer, size_t size, std::string& spill)
{
    char* out = buffer;
    if (name.size() > size) {
        spill.resize(name.size());
        out = spill.data();
    }
    for (size_t i = 0; i < name.size(); ++i)
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return std::string_view(out, name.size());
}

// The room of the largest set closed lately, kept empty for the next set
// opened: a list read again and again (each reload of a screen) neither
// asks the system for its memory nor touches it in page by page again.
// Never freed, so that a set closed as the program ends still finds it; a
// room larger than a big plan's largest list (about 7 MB) is not kept.
constexpr size_t MOST_VALUES_KEPT = 131072;
std::mutex g_SpareLock;
std::vector<CDbValue>* const g_SpareRoom = new std::vector<CDbValue>;

std::vector<CDbValue> TakeSpareRoom()
{
    std::vector<CDbValue> room;
    std::lock_guard<std::mutex> lock(g_SpareLock);
    room.swap(*g_SpareRoom);
    return room;
}

// Leaves `values` empty and without room; keeps their room when it is the
// larger and not too large.
void KeepSpareRoom(std::vector<CDbValue>& values)
{
    values.clear();
    std::lock_guard<std::mutex> lock(g_SpareLock);
    if (values.capacity() > g_SpareRoom->capacity() && values.capacity() <= MOST_VALUES_KEPT)
        values.swap(*g_SpareRoom);
    std::vector<CDbValue>().swap(values); // any other room goes back at once
}

} // namespace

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
    std::vector<CDbValue> values = TakeSpareRoom();
    while (statement.Step())
        for (int c = 0; c < columns; ++c)
            values.push_back(statement.Column(c));
    std::vector<bool> firstOfName(names.size(), true);
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t earlier = 0; earlier < i && firstOfName[i]; ++earlier)
            firstOfName[i] = strcasecmp(names[earlier].c_str(), names[i].c_str()) != 0;
    m_placeOfName.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        char buffer[64];
        std::string spill;
        m_placeOfName.emplace(std::string(LowerCase(names[i], buffer, sizeof buffer, spill)), static_cast<int>(i));
    }
    m_names = std::move(names);
    m_firstOfName = std::move(firstOfName);
    m_lastField = 0;
    m_values = std::move(values);
    m_row = 0;
    m_open = true;
}

void CDbRecordset::Close()
{
    m_open = false;
    m_row = 0;
    m_names.clear();
    m_firstOfName.clear();
    m_placeOfName.clear();
    KeepSpareRoom(m_values);
}

void CDbRecordset::MoveNext()
{
    if (!m_open)
        throw CDbError("the recordset is closed");
    if (m_row < RowCount())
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
    char buffer[64];
    std::string spill;
    auto place = m_placeOfName.find(LowerCase(name, buffer, sizeof buffer, spill));
    if (place == m_placeOfName.end())
        return -1;
    m_lastField = static_cast<size_t>(place->second);
    return place->second;
}

const CDbValue& CDbRecordset::GetField(const std::string& name) const
{
    if (!m_open)
        throw CDbError("the recordset is closed");
    if (m_row >= RowCount())
        throw CDbError("no current row");
    int i = FieldIndex(name);
    if (i < 0)
        throw CDbError("no column " + name);
    return m_values[m_row * m_names.size() + static_cast<size_t>(i)];
}
