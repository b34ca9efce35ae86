#pragma once
// One row of Documents as the external documents list holds it. DocName is
// the file's full path; DocPath the separator and file name, which the list
// shows. The layout fields belong to the last paint.

#include "platform/text/CString.h"

class CDocumentEntry {
public:
    void Set(int id, const CString& docName, const CString& docDesc, const CString& docPath);
    // The name the list shows: DocPath without one leading separator.
    CString ShownName() const;

    int m_ID = 0;
    CString m_DocName;
    CString m_DocPath;
    bool m_Selected = false;
    int m_Bottom = 0;
    int m_Top = 0;
    CString m_DocDesc;
    bool m_Hover = false;
};

// The DocPath of a full path: from its last "/" on (a path written on
// Windows: its last "\"); the whole path when it has neither.
CString DocumentFileName(const CString& fullPath);
