#include "suppliers/frmAddDocumentCategory.h"

#include "data/DatabaseRoutines.h"

frmAddDocumentCategory::frmAddDocumentCategory(CWnd* parent)
    : frmDocumentCategoryPopup(parent, "Add Document Category", "ADD CATEGORY")
{
}

bool frmAddDocumentCategory::Store(const CString& name)
{
    std::int64_t id = InsertAndGetId(g_MainConnection, "INSERT INTO DocumentCategories (CatName, MyIndex) VALUES (?, ?)",
                                     {name, HighestCategoryIndex() + 1});
    if (id < 0)
        return false;
    m_NewID = static_cast<int>(id);
    return true;
}
