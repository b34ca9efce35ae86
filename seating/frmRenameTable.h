#pragma once
// The popup that renames a table of the seating plan. The screen fills
// m_TableName and m_TableID from the highlighted table and runs it modally;
// on IDOK the row holds the new name and the screen takes m_TableName into
// its table. An empty name ends the popup with 0 and no change.

#include "framework/frmBase.h"

class frmRenameTable : public frmBase {
public:
    explicit frmRenameTable(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    CString m_TableName;
    int m_TableID = 0;
};
