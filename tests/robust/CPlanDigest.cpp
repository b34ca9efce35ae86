#include "CPlanDigest.h"

#include "platform/db/CDbRecordset.h"

#include <sstream>
#include <vector>

namespace {

class CHash {
public:
    void Add(const std::string& text)
    {
        Add(static_cast<unsigned char>(text.size()));
        for (unsigned char c : text)
            Add(c);
    }
    std::uint64_t Value() const { return m_value; }

private:
    void Add(unsigned char byte)
    {
        m_value ^= byte;
        m_value *= 1099511628211ULL;
    }
    std::uint64_t m_value = 14695981039346656037ULL;
};

} // namespace

CPlanDigest CPlanDigest::Of(CDbConnection& database)
{
    CPlanDigest digest;
    digest.Include(database, "");
    return digest;
}

namespace {

// One statement that reads every table whole, a column each ("t0", "t1"...):
// each row as SQLite quotes its values (so a number and its text differ).
std::string ContentQuery(CDbConnection& database, const std::vector<std::string>& tables)
{
    std::map<std::string, std::string> rows; // table -> its row expression
    CDbRecordset columns;
    columns.Open(database, "SELECT m.name AS t, p.name AS c FROM sqlite_master m, pragma_table_info(m.name) p "
                           "WHERE m.type='table' ORDER BY m.name, p.cid");
    for (; !columns.IsEOF(); columns.MoveNext()) {
        std::string& row = rows[columns.GetField("t").AsText()];
        row += (row.empty() ? "quote(\"" : " || ',' || quote(\"") + columns.GetField("c").AsText() + "\")";
    }
    std::string query = "SELECT 0";
    for (size_t t = 0; t < tables.size(); ++t) {
        const std::string& row = rows[tables[t]];
        query += ", (SELECT group_concat(DigestRowId || ':' || " + (row.empty() ? "''" : row) +
                 ", char(10)) FROM (SELECT rowid AS DigestRowId, * FROM \"" + tables[t] + "\" ORDER BY rowid)) AS t" +
                 std::to_string(t);
    }
    return query;
}

} // namespace

void CPlanDigest::Include(CDbConnection& database, const std::string& prefix)
{
    std::vector<std::string> tables;
    CHash schema;
    CDbRecordset objects;
    objects.Open(database, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    for (; !objects.IsEOF(); objects.MoveNext()) {
        for (const char* field : {"type", "name", "sql"})
            schema.Add(objects.GetField(field).AsText());
        if (objects.GetField("type").AsText() == "table")
            tables.push_back(objects.GetField("name").AsText());
    }
    m_Tables[prefix] = schema.Value();
    // The statement depends on the schema alone; a writer forked after a
    // digest of the same schema finds it made.
    static std::map<std::uint64_t, std::string> queries;
    std::string& query = queries[schema.Value()];
    if (query.empty())
        query = ContentQuery(database, tables);
    CDbRecordset content;
    content.Open(database, query);
    for (size_t t = 0; t < tables.size(); ++t) {
        CHash rows;
        rows.Add(content.GetField("t" + std::to_string(t)).AsText());
        m_Tables[prefix + tables[t]] = rows.Value();
    }
}

std::string CPlanDigest::Text() const
{
    std::ostringstream text;
    for (const auto& [table, hash] : m_Tables)
        text << (table.empty() ? "-" : table) << '=' << hash << ' ';
    return text.str();
}

CPlanDigest CPlanDigest::FromText(const std::string& text)
{
    CPlanDigest digest;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const size_t equals = word.rfind('=');
        if (equals == std::string::npos)
            continue;
        const std::string table = word.substr(0, equals);
        digest.m_Tables[table == "-" ? "" : table] = std::stoull(word.substr(equals + 1));
    }
    return digest;
}

std::string CPlanDigest::TablesDifferingFrom(const CPlanDigest& other) const
{
    std::string differing;
    auto note = [&](const std::string& table) { differing += (table.empty() ? "(schema)" : table) + " "; };
    for (const auto& [table, hash] : m_Tables) {
        auto it = other.m_Tables.find(table);
        if (it == other.m_Tables.end() || it->second != hash)
            note(table);
    }
    for (const auto& [table, hash] : other.m_Tables)
        if (!m_Tables.count(table))
            note(table);
    return differing;
}
