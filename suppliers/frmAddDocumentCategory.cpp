/*
 * Supplies the add step for the shared category popup: the name becomes a new category, and its ID
 * goes into m_NewID unless the add returns a negative ID, which reports failure and leaves m_NewID
 * unchanged.
 */
#include "suppliers/frmAddDocumentCategory.h"

#include "plan/documents/CDocumentChanges.h"

frmAddDocumentCategory::frmAddDocumentCategory(CWnd* parent)
    : frmDocumentCategoryPopup(parent, "Add Document Category", "ADD CATEGORY")
{
}

bool frmAddDocumentCategory::Store(const CString& name)
{
    const int id = CDocumentChanges::AddCategory(name);
    if (id < 0)
        return false;
    m_NewID = id;
    return true;
}
