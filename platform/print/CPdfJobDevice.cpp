/*
 * Forwards a print job's pages to the PDF writer of CPdfPages and keeps the finished file in the
 * documents folder.
 */
#include "platform/print/CPdfJobDevice.h"

#include "platform/files/CPaths.h"

CPdfJobDevice::CPdfJobDevice(const CString& folder, const QPageLayout& layout) : m_pages(folder, layout)
{
}

void CPdfJobDevice::SetDocName(const CString& name)
{
    m_docName = name;
    m_pages.SetTitle(name);
}

bool CPdfJobDevice::NewPage()
{
    // Without a writer, no page can start.
    return m_pages.Writer() && m_pages.Writer()->newPage();
}

bool CPdfJobDevice::KeepInDocuments()
{
    if (m_pages.KeepInDocuments(m_docName, m_outputFile))
        return true;
    m_outcome.unwritableFolder = paths::UserDocumentsFolder();
    return false;
}
