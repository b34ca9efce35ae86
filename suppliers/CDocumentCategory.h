#pragma once
// One row of DocumentCategories with its documents in MyIndex order. A new
// category (one the user has just added) is expanded; a loaded one starts
// collapsed.

#include "suppliers/CDocumentEntry.h"

#include <vector>

class CDocumentCategory {
public:
    int DocumentCount() const { return static_cast<int>(m_Documents.size()); }
    int IndexOfDocument(int id) const;

    int m_ID = 0;
    CString m_CatName;
    std::vector<CDocumentEntry> m_Documents;
    bool m_Expanded = true;
    bool m_HasDocuments = false;
    bool m_Selected = false;
    int m_Top = 0;
    int m_Bottom = 0;
    bool m_Hover = false;
};

// Every category in MyIndex order with its documents, collapsed and
// unselected, from one read of each table.
std::vector<CDocumentCategory> ReadDocumentCategories();
