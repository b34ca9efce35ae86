#pragma once
// The popup that names a new table and sets its size before the seating
// plan places it. The screen fills the members with what it offered last,
// runs the popup modally and, on IDOK, lets the table follow the mouse with
// the name and size chosen here; the popup itself writes nothing. Its face
// is one picture (bitmap 660); the preview shows the table's cells at the
// size the spin boxes give.

#include "framework/frmBase.h"

class frmAddTable : public frmBase {
public:
    explicit frmAddTable(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnAccept() override;

    // Whether a table of the plan already has the name in the name box; the
    // names are compared ignoring case.
    bool TableNameExists();

    int m_TableWidth = 1;
    int m_TableHeight = 1;
    CString m_TableName;
    bool m_TutorialMode = false;

private:
    CString TypedName();
};
