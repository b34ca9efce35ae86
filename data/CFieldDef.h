#pragma once
// One column of a table-definition file and the statements that add it to a
// database that lacks it. A column that exists is not added again, and its
// NULLs are still filled.

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

class CFieldDef {
public:
    CString m_Name;
    CString m_Type;    // "AUTOINCREMENT(1,1)" when m_AutoIncrement is set
    CString m_Default; // the file's default value; "" for the two-quote default
    int m_Size = 0;    // 0 = no size in brackets
    CString m_Table;
    bool m_HasDefault = false;
    bool m_AutoIncrement = false;
    bool m_PrimaryKey = false;
    bool m_FillDefaults = false;
    CString m_DatabaseTag;

    // The ALTER TABLE and, when defaults are filled, the UPDATE of NULLs, in
    // the order they are sent. Empty when a name or the type is not a plain
    // identifier: text from a file never shapes a statement.
    CStringArray BuildStatements() const;
    // Sends BuildStatements on the connection of m_DatabaseTag, each in its
    // own guard. False when one failed.
    bool AddColumn() const;
};

// A table, column or type name that may stand in SQL as it is.
bool IsPlainIdentifier(const CString& name);
