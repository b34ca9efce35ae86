#include "data/CFieldDef.h"

#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"

#include <cctype>
#include <string>

namespace {

bool IsTextType(const CString& type)
{
    return type == "TEXT" || type == "MEMO";
}

bool IsNumberType(const CString& type)
{
    return type == "Number" || type == "INTEGER";
}

bool IsDigits(const std::string& s, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

// An optional minus, digits, and optionally a point and more digits.
bool IsNumberLiteral(const CString& text)
{
    std::string s = text.ToUtf8();
    size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    size_t point = s.find('.', start);
    if (point == std::string::npos)
        return IsDigits(s, start, s.size());
    return IsDigits(s, start, point) && IsDigits(s, point + 1, s.size());
}

// The default as it stands after DEFAULT: numbers as they are, anything
// else as a quoted literal, so the empty default becomes ''. A column's
// definition takes no bound value, so the default must be sent as text.
CString DefaultLiteral(const CString& type, const CString& value)
{
    if (!IsTextType(type) && IsNumberLiteral(value))
        return value;
    return "'" + EscapeQuotes(value) + "'";
}

} // namespace

bool IsPlainIdentifier(const CString& name)
{
    std::string s = name.ToUtf8();
    if (s.empty() || s.size() > 64 || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_') || static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

CStringArray CFieldDef::BuildStatements() const
{
    CStringArray statements;
    // The auto-increment type is our own text; the file's type word is checked.
    bool typeOk = m_AutoIncrement ? m_Type == "AUTOINCREMENT(1,1)" : IsPlainIdentifier(m_Type);
    if (!IsPlainIdentifier(m_Table) || !IsPlainIdentifier(m_Name) || !typeOk)
        return statements;

    CString suffix = m_PrimaryKey ? "PRIMARY KEY" : "";
    CString sql;
    if (m_HasDefault && m_Size != 0)
        sql.Format("ALTER TABLE %s ADD COLUMN %s %s(%i) DEFAULT %s %s", m_Table, m_Name, m_Type, m_Size,
                   DefaultLiteral(m_Type, m_Default), suffix);
    else if (m_HasDefault)
        sql.Format("ALTER TABLE %s ADD COLUMN %s %s DEFAULT %s %s", m_Table, m_Name, m_Type,
                   DefaultLiteral(m_Type, m_Default), suffix);
    else if (m_Size != 0)
        sql.Format("ALTER TABLE %s ADD COLUMN %s %s(%i) %s", m_Table, m_Name, m_Type, m_Size, suffix);
    else
        sql.Format("ALTER TABLE %s ADD COLUMN %s %s %s", m_Table, m_Name, m_Type, suffix);
    statements.Add(sql);

    if (m_FillDefaults && m_HasDefault) {
        // The upgrade carries its statements as text (the ALTER above cannot
        // be bound), so the fill states its default the same way.
        if (IsTextType(m_Type))
            statements.Add(CString::Formatted("UPDATE %s SET %s='%s' WHERE %s IS NULL", m_Table, m_Name,
                                              EscapeQuotes(m_Default), m_Name));
        else if (IsNumberType(m_Type) && IsNumberLiteral(m_Default))
            statements.Add(
                CString::Formatted("UPDATE %s SET %s=%s WHERE %s IS NULL", m_Table, m_Name, m_Default, m_Name));
    }
    return statements;
}

bool CFieldDef::AddColumn() const
{
    CDbConnection* connection = ConnectionForTag(m_DatabaseTag);
    CStringArray statements = BuildStatements();
    if (!connection || statements.IsEmpty())
        return true;
    try {
        // The ALTER comes first; a column that is there already skips it, and
        // its NULLs are still filled.
        bool present = connection->ColumnExists(m_Table.ToUtf8(), m_Name.ToUtf8());
        for (int i = present ? 1 : 0; i < statements.GetSize(); ++i)
            if (!ExecuteSql(*connection, statements[i]))
                return false;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
    return true;
}
