/*
 * Fills a document entry from its row and turns stored paths into the names the documents list
 * shows.
 */
#include "suppliers/CDocumentEntry.h"

void CDocumentEntry::Set(int id, const CString& docName, const CString& docDesc, const CString& docPath)
{
    m_ID = id;
    m_DocName = docName;
    m_DocDesc = docDesc;
    m_DocPath = docPath;
    m_Selected = false;
}

CString CDocumentEntry::ShownName() const
{
    // "/plan.pdf" and "\plan.pdf" both become "plan.pdf"; only the first character is dropped.
    if (!m_DocPath.IsEmpty() && (m_DocPath[0] == '/' || m_DocPath[0] == '\\'))
        return m_DocPath.Mid(1);
    return m_DocPath;
}

CString DocumentFileName(const CString& fullPath)
{
    // A path containing any "/" is cut at its last "/", even when a "\" follows it.
    int at = fullPath.ReverseFind('/');
    if (at < 0)
        at = fullPath.ReverseFind('\\');
    // Mid(at) keeps the separator: "C:\docs\plan.pdf" gives "\plan.pdf", and "plan.pdf" is
    // returned whole.
    return at < 0 ? fullPath : fullPath.Mid(at);
}
