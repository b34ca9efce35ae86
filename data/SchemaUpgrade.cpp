/*
 * Brings a database's tables up to a definition file. The file is read up to 300000 bytes and
 * parsed by a forward-only reader into table definitions. Each table's CreateTable then runs
 * inside one transaction on the connection chosen by the tag, followed by the plan indexes. While
 * a CPlanUpgradeTarget is alive, the main tag resolves to its connection instead of
 * g_MainConnection, and nested targets restore the previous one as each is destroyed. A tag with
 * no open connection gets its tables built without a transaction or indexes.
 */
#include "data/SchemaUpgrade.h"

#include "platform/db/CWritingRoutine.h"

#include "data/DatabaseRoutines.h"
#include "data/PlanIndexes.h"
#include "platform/files/CPaths.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr std::size_t kMaxDefinitionBytes = 300000;

// A forward-only reader over the text of one definition file.
class CDefinitionReader {
public:
    explicit CDefinitionReader(const std::string& text) : m_text(text) {}

    // Moves just past the next occurrence of marker; false when there is none.
    bool SkipPast(const char* marker)
    {
        std::size_t at = m_text.find(marker, m_pos);
        if (at == std::string::npos)
            return false;
        m_pos = at + std::char_traits<char>::length(marker);
        return true;
    }
    // Skips one character, then reads up to the next "|" and moves past it.
    bool ReadValue(CString& value)
    {
        std::size_t start = m_pos + 1;
        if (start > m_text.size())
            return false;
        std::size_t end = m_text.find('|', start);
        if (end == std::string::npos)
            return false;
        value = CString(m_text.substr(start, end - start));
        m_pos = end + 1;
        return true;
    }
    bool At(const char* marker) const { return m_text.compare(m_pos, std::char_traits<char>::length(marker), marker) == 0; }
    void Skip(std::size_t count) { m_pos += count; }
    // The next field record comes before the next table record.
    bool FieldComesNext() const
    {
        std::size_t field = m_text.find("|FIELD|", m_pos);
        // With no later table record, find gives npos, so any remaining field counts as next.
        return field != std::string::npos && field < m_text.find("|TABLE|", m_pos);
    }

private:
    // Only a reference is kept, so the text must outlive the reader, as the local copy in
    // ParseTableDefinitions does.
    const std::string& m_text;
    std::size_t m_pos = 0;
};

} // namespace

namespace {

CDbConnection* g_planTarget = nullptr;

} // namespace

CPlanUpgradeTarget::CPlanUpgradeTarget(CDbConnection& connection) : m_previous(g_planTarget)
{
    g_planTarget = &connection;
}

CPlanUpgradeTarget::~CPlanUpgradeTarget()
{
    g_planTarget = m_previous;
}

CDbConnection* ConnectionForTag(const CString& tag)
{
    if (tag == kMainDatabaseTag)
        return g_planTarget ? g_planTarget : &g_MainConnection;
    if (tag == kAccountsDatabaseTag)
        return &g_AccountsConnection;
    return nullptr;
}

CArray<CTableDef> ParseTableDefinitions(const std::string& fileText, const CString& tag)
{
    CArray<CTableDef> tables;
    // The text ends at the first NUL or at the byte cap, whichever comes first.
    std::string text = fileText.substr(0, std::min(fileText.find('\0'), kMaxDefinitionBytes));
    CDefinitionReader reader(text);
    while (reader.SkipPast("|TABLE|")) {
        CTableDef table;
        table.m_DatabaseTag = tag;
        if (!reader.ReadValue(table.m_Name))
            return tables;
        for (;;) {
            // A field must follow; a table record met first means this one
            // was cut short, and the file is not read on.
            if (!reader.FieldComesNext() || !reader.SkipPast("|FIELD|"))
                return tables;
            CString values[7];
            for (CString& value : values)
                if (!reader.ReadValue(value))
                    return tables;
            table.AddField(values[0], values[5], values[6], values[3], values[4], values[1], values[2], true);
            // "|~#*" is tested first because "|~#" is its prefix. The starred form closes the last
            // table and ends the file; the plain one closes this table and moves on. With neither,
            // the next field belongs to the same table.
            if (reader.At("|~#*")) {
                // Only a table closed by one of the two markers is added; a table cut short is
                // dropped.
                tables.Add(table);
                return tables;
            }
            if (reader.At("|~#")) {
                reader.Skip(3);
                tables.Add(table);
                break;
            }
        }
    }
    return tables;
}

bool ApplyTableDefinitions(CArray<CTableDef>& tables, const CString& tag)
{
    const CWritingRoutine routine;
    CDbConnection* connection = ConnectionForTag(tag);
    if (!connection || !connection->IsOpen()) {
        // Statements of another tag are built and not sent.
        bool done = true;
        for (CTableDef& table : tables)
            done = table.CreateTable() && done;
        return done;
    }
    // All or nothing: a failure part way leaves the old schema whole.
    try {
        CDbTransaction transaction(*connection);
        for (CTableDef& table : tables) {
            if (!table.CreateTable())
                return false;
        }
        // Indexes come after the tables, since each index is made only where its columns exist.
        CreatePlanIndexes(*connection, tag);
        transaction.Commit();
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

bool ApplySchemaText(const std::string& text, const CString& tag)
{
    CArray<CTableDef> tables = ParseTableDefinitions(text, tag);
    return ApplyTableDefinitions(tables, tag);
}

bool ReadDefinitionFile(const CString& path, std::string& text)
{
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    if (!file)
        return false;
    text.assign(kMaxDefinitionBytes, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets only eof and fail, so only bad() counts as a failure.
    // gcount then trims the text to what was read, and a longer file is cut at the cap.
    if (file.bad())
        return false;
    text.resize(static_cast<std::size_t>(file.gcount()));
    return true;
}

bool ApplySchemaFileAt(const CString& path, const CString& tag)
{
    const CWritingRoutine routine;
    std::string text;
    if (!ReadDefinitionFile(path, text))
        return false;
    return ApplySchemaText(text, tag);
}

namespace {

bool ApplyInstalledFile(const char* fileName, const char* tag)
{
    CString install = GetInstallPath();
    // No registered install folder means no file to read, so the call fails.
    if (install.IsEmpty())
        return false;
    CString database = paths::Join(install, "Database");
    return ApplySchemaFileAt(paths::Join(database, fileName), tag);
}

} // namespace

bool ApplySchemaFile()
{
    const CWritingRoutine routine;
    return ApplyInstalledFile(kMainDefinitionFile, kMainDatabaseTag);
}

bool UpgradeMainDatabase()
{
    const CWritingRoutine routine;
    return ApplyInstalledFile(kMainDefinitionFile, kMainDatabaseTag);
}

bool UpgradeAccountsDatabase()
{
    const CWritingRoutine routine;
    return ApplyInstalledFile(kAccountsDefinitionFile, kAccountsDatabaseTag);
}
