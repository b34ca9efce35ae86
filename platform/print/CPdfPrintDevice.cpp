/*
 * Writes the job straight into the documents folder as a PDF, for when no queue takes it.
 */
#include "platform/print/CPdfPrintDevice.h"

#include "platform/files/CPaths.h"

CPdfPrintDevice::CPdfPrintDevice(bool landscape, const CPrintOutcome& why)
    : CPdfJobDevice(paths::UserDocumentsFolder(), CPdfPages::DefaultLayout(landscape))
{
    m_outcome = why;
    if (!m_pages.Writer())
        m_outcome.unwritableFolder = paths::UserDocumentsFolder();
}

bool CPdfPrintDevice::Finish()
{
    // An incomplete file is never kept.
    return m_pages.IsComplete() && KeepInDocuments();
}
