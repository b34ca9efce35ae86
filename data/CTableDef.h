#pragma once
// One table of a table-definition file with the columns it must have.

#include "platform/text/CArray.h"
#include "platform/text/CString.h"
#include "data/CFieldDef.h"

class CTableDef {
public:
    CString m_Name;
    int m_FieldCount = 0;
    CArray<CFieldDef> m_Fields;
    CString m_DatabaseTag;

    // The texts as the file gives them: a flag is set when its text is "1",
    // the size is the text's leading digits, the two-double-quote default is
    // the empty default.
    void AddField(const CString& name, const CString& type, const CString& sizeText, const CString& hasDefaultText,
                  const CString& defaultText, const CString& autoIncrementText, const CString& primaryKeyText,
                  bool fillDefaults);
    // Creates the table when it is missing (with its first column; a table
    // has at least one) and adds every missing column, in file order. False
    // at the first statement that failed.
    bool CreateTable();
};
