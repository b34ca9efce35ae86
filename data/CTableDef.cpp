/*
 * Turns the texts of a table-definition file into CFieldDef entries. It then creates the table and
 * its columns on the connection chosen by the database tag. AddField converts the flags, size and
 * default from text. CreateTable makes the table if it is missing, then asks each field in order
 * to add its column, stopping at the first failure.
 */
#include "data/CTableDef.h"

#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"

#include <cctype>
#include <string>

namespace {

// Leading decimal digits; no digits, no number.
int LeadingDigits(const CString& text)
{
    // "50,0" gives 50, "abc" gives 0, and digits after the first non-digit are ignored.
    std::string s = text.ToUtf8();
    long long value = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the value cannot overflow: "1000001" gives 0.
        if (value > 1000000)
            return 0; // no column is that wide; treat as no size
    }
    return static_cast<int>(value);
}

} // namespace

void CTableDef::AddField(const CString& name, const CString& type, const CString& sizeText,
                         const CString& hasDefaultText, const CString& defaultText,
                         const CString& autoIncrementText, const CString& primaryKeyText, bool fillDefaults)
{
    CFieldDef field;
    field.m_Name = name;
    field.m_AutoIncrement = autoIncrementText == "1";
    // An auto-increment field gets the type text AUTOINCREMENT(1,1), whatever type the file gave.
    field.m_Type = field.m_AutoIncrement ? CString("AUTOINCREMENT(1,1)") : type;
    field.m_Size = LeadingDigits(sizeText);
    field.m_HasDefault = hasDefaultText == "1";
    // A default written as two double quotes becomes the empty text; any other text is kept as
    // given.
    field.m_Default = defaultText == "\"\"" ? CString() : defaultText;
    field.m_PrimaryKey = primaryKeyText == "1";
    field.m_FillDefaults = fillDefaults;
    field.m_Table = m_Name;
    field.m_DatabaseTag = m_DatabaseTag;
    m_Fields.Add(field);
    ++m_FieldCount;
}

bool CTableDef::CreateTable()
{
    // A name that is not a plain identifier is skipped but reported as success, so it never
    // reaches the SQL text.
    if (!IsPlainIdentifier(m_Name))
        return true;
    CDbConnection* connection = ConnectionForTag(m_DatabaseTag);
    // Without a connection for the tag, no table is created, but the fields are still asked to add
    // their columns.
    if (connection) {
        // A table that is there already keeps its rows; the statement would
        // only fail.
        try {
            if (!connection->TableExists(m_Name.ToUtf8()) &&
                !ExecuteSql(*connection, CString::Formatted("CREATE TABLE %s", m_Name)))
                return false;
        } catch (const CDbError& e) {
            ReportDatabaseError(e);
            return false;
        }
    }
    for (CFieldDef& field : m_Fields) {
        // Each field takes the table's current tag, which may differ from the one copied in
        // AddField.
        field.m_DatabaseTag = m_DatabaseTag;
        if (!field.AddColumn())
            return false;
    }
    return true;
}
