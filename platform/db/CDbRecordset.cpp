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

// Rows are kept in chunks of a fixed size: a large set grows without
// moving what it read so far. The chunks of sets closed lately are kept
// empty for the next set opened, so that a list read again and again (each
// reload of a screen) neither asks the system for its memory nor touches it
// in page by page again. Never freed, so that a set closed as the program
// ends still finds them; no more room than a big plan's largest list
// (about 7 MB) is kept.
constexpr size_t MOST_CHUNKS_KEPT = 131072 / CDbRecordset::VALUES_PER_CHUNK;
std::mutex g_SpareLock;
std::vector<CDbRecordset::CChunk>* const g_SpareChunks = new std::vector<CDbRecordset::CChunk>;

std::vector<CDbRecordset::CChunk> TakeSpareChunks()
{
    std::vector<CDbRecordset::CChunk> spare;
    std::lock_guard<std::mutex> lock(g_SpareLock);
    spare.swap(*g_SpareChunks);
    return spare;
}

// Leaves `chunks` empty; keeps their room up to the limit, frees the rest.
void KeepSpareChunks(std::vector<CDbRecordset::CChunk>& chunks)
{
    for (CDbRecordset::CChunk& chunk : chunks)
        chunk.clear();
    {
        std::lock_guard<std::mutex> lock(g_SpareLock);
        for (; !chunks.empty() && g_SpareChunks->size() < MOST_CHUNKS_KEPT; chunks.pop_back())
            g_SpareChunks->push_back(std::move(chunks.back()));
    }
    std::vector<CDbRecordset::CChunk>().swap(chunks);
}

} // namespace

void CDbRecordset::TakeColumnNames(const CDbStatement& statement)
{
    std::vector<std::string> names;
    const int columns = statement.ColumnCount();
    for (int c = 0; c < columns; ++c)
        names.push_back(statement.ColumnName(c));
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
}

namespace {

// A recordset only reads: a statement that writes goes through the
// connection's Execute, where its routine and the crash tests see it.
void RequireRead(const CDbStatement& statement, const std::string& sql)
{
    if (statement.Writes())
        throw CDbError("a recordset only reads [" + sql + "]");
}

} // namespace

void CDbRecordset::Open(CDbConnection& connection, const std::string& sql, const CDbParams& params)
{
    Close();
    if (!connection.IsOpen())
        throw CDbError("the connection is closed");
    CDbStatement statement(connection.Handle(), jet::Translate(sql).sql, params);
    RequireRead(statement, sql);
    const int columns = statement.ColumnCount();
    std::vector<CChunk> spare = TakeSpareChunks();
    std::vector<CChunk> chunks;
    size_t valueCount = 0;
    while (statement.Step())
        for (int c = 0; c < columns; ++c, ++valueCount) {
            if (chunks.empty() || chunks.back().size() == VALUES_PER_CHUNK) {
                if (spare.empty()) {
                    chunks.emplace_back().reserve(VALUES_PER_CHUNK);
                } else {
                    chunks.push_back(std::move(spare.back()));
                    spare.pop_back();
                }
            }
            chunks.back().push_back(statement.Column(c));
        }
    KeepSpareChunks(spare);
    TakeColumnNames(statement);
    KeepSpareChunks(m_chunks);
    m_chunks = std::move(chunks);
    m_valueCount = valueCount;
    m_row = 0;
    m_open = true;
}

void CDbRecordset::OpenForwardOnly(CDbConnection& connection, const std::string& sql, const CDbParams& params)
{
    Close();
    if (!connection.IsOpen())
        throw CDbError("the connection is closed");
    m_stream = std::make_shared<CDbStatement>(connection.Handle(), jet::Translate(sql).sql, params);
    RequireRead(*m_stream, sql);
    TakeColumnNames(*m_stream);
    m_chunks.assign(1, CChunk(m_names.size()));
    m_forwardOnly = true;
    m_open = true;
    try {
        ReadStreamedRow();
    } catch (const CDbError&) {
        Close();
        throw;
    }
}

// The statement's next row in place of the current one; past the end, the
// statement is let go and with it the file's lock.
void CDbRecordset::ReadStreamedRow()
{
    m_valueCount = 0;
    if (!m_stream)
        return;
    bool row = false;
    try {
        row = m_stream->Step();
    } catch (const CDbError&) {
        m_stream.reset();
        throw;
    }
    if (!row) {
        m_stream.reset();
        return;
    }
    CChunk& values = m_chunks.front();
    for (size_t c = 0; c < values.size(); ++c)
        m_stream->ReadColumn(static_cast<int>(c), values[c]);
    m_valueCount = values.size();
}

void CDbRecordset::Close()
{
    m_open = false;
    m_row = 0;
    m_names.clear();
    m_firstOfName.clear();
    m_placeOfName.clear();
    m_valueCount = 0;
    m_stream.reset();
    if (m_forwardOnly)
        m_chunks.clear(); // one row's values: no room worth keeping
    else
        KeepSpareChunks(m_chunks);
    m_forwardOnly = false;
}

void CDbRecordset::MoveNext()
{
    if (!m_open)
        throw CDbError("the recordset is closed");
    if (m_forwardOnly)
        ReadStreamedRow();
    else if (m_row < RowCount())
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
    const size_t at = m_row * m_names.size() + static_cast<size_t>(i);
    return m_chunks[at / VALUES_PER_CHUNK][at % VALUES_PER_CHUNK];
}
