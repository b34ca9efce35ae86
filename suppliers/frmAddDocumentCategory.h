#pragma once
// Adds a category after the last one; m_NewID is the new row's ID.

#include "suppliers/frmDocumentCategoryPopup.h"

class frmAddDocumentCategory : public frmDocumentCategoryPopup {
public:
    explicit frmAddDocumentCategory(CWnd* parent = nullptr);

    int m_NewID = 0;

protected:
    bool Store(const CString& name) override;
};
