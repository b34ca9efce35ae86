/*
 * Rename popup whose Accept sends the typed name to category m_CategoryID; a failed rename keeps
 * the popup open.
 */
#include "suppliers/frmEditDocumentCategory.h"

#include "plan/documents/CDocumentChanges.h"

frmEditDocumentCategory::frmEditDocumentCategory(CWnd* parent)
    : frmDocumentCategoryPopup(parent, "Edit Document Category", "EDIT CATEGORY")
{
}

bool frmEditDocumentCategory::Store(const CString& name)
{
    return CDocumentChanges::RenameCategory(m_CategoryID, name);
}
