#include "seating/frmRenameTable.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/seating/CTableRename.h"

namespace {

constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);
const char* const NO_NAME = "Please choose a name for this table.";
const char* const NOT_SAVED = "The table's new name could not be saved. Please try again.";

} // namespace

frmRenameTable::frmRenameTable(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmRenameTable::OnInitDialog()
{
    InitFramedPopup("Rename Table", 293, 164, "RENAME TABLE", 14, 20);
    if (!m_ElementsCreated) {
        AddLabel("Table Name", 28, 80, 0);
        AddTextBox("TableName", 25, 96, 240, 19);
        if (CTextBox* name = FindElementByKey(m_TextBoxes, "TableName"))
            name->m_Text = m_TableName;
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
    return TRUE;
}

// A name another table has is allowed. A failed write keeps the popup open
// with the name typed, so the screen never shows a name the plan lacks.
void frmRenameTable::OnAccept()
{
    CTextBox* name = FindElementByKey(m_TextBoxes, "TableName");
    m_TableName = name ? name->m_Text : CString();
    if (m_TableName.IsEmpty()) {
        ShowNotice(this, NO_NAME);
        EndDialog(0);
        return;
    }
    if (!CTableRename::Rename(m_TableID, m_TableName)) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}
