#pragma once
// The external documents' changes to the plan: categories added, renamed,
// moved and deleted with their documents; documents added, moved and
// deleted. Each is one change; a failed one leaves the plan as it was.

#include "platform/text/CString.h"

#include <vector>

// A document as it is stored: DocName holds the full path the user picked,
// DocPath its file name.
struct CDocumentFile {
    CString m_DocName;
    CString m_DocPath;
};

class CDocumentChanges {
public:
    // A category at the end of the list. The new row's id, or -1.
    static int AddCategory(const CString& name);
    static bool RenameCategory(int id, const CString& name);
    // The category and every document filed under it.
    static bool RemoveCategory(int id);
    // The files at the end of the category, in the order given.
    static bool AddDocuments(int categoryID, const std::vector<CDocumentFile>& files);
    static bool RemoveDocument(int id);

    // The category, or the document within its category, moves up (step
    // -1) or down (+1) past the neighbour the screen showed beside it: the
    // two exchange places, or where they share one the list is numbered
    // afresh with the row on that side. False, with nothing moved, when the
    // two no longer stand together as stored.
    static bool MoveCategory(int id, int neighbourId, int step);
    static bool MoveDocument(int id, int neighbourId, int step);
};
