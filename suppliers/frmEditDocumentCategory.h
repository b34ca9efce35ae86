#pragma once
// Renames the category m_CategoryID; the box starts with m_CategoryName.

#include "suppliers/frmDocumentCategoryPopup.h"

class frmEditDocumentCategory : public frmDocumentCategoryPopup {
public:
    explicit frmEditDocumentCategory(CWnd* parent = nullptr);

    int m_CategoryID = 0;

protected:
    bool Store(const CString& name) override;
};
