#include "suppliers/frmEditDocumentCategory.h"

#include "data/DatabaseRoutines.h"

frmEditDocumentCategory::frmEditDocumentCategory(CWnd* parent)
    : frmDocumentCategoryPopup(parent, "Edit Document Category", "EDIT CATEGORY")
{
}

bool frmEditDocumentCategory::Store(const CString& name)
{
    return ExecuteSql(g_MainConnection, "UPDATE DocumentCategories SET CatName=? WHERE ID=?", {name, m_CategoryID});
}
