#pragma once
// A print device whose pages are painted into a PDF (CPdfPages): the base
// of the PDF kept in the documents folder and of the job for a print queue.

#include "platform/print/CPdfPages.h"
#include "platform/print/CPrintDevice.h"

class CPdfJobDevice : public CPrintDevice {
public:
    QPagedPaintDevice* Device() override { return m_pages.Writer(); }
    void SetDocName(const CString& name) override;
    bool NewPage() override;
    // Nothing leaves this object before Finish: the file goes with it.
    bool Abort() override { return true; }
    CString OutputFile() const override { return m_outputFile; }
    CPrintOutcome Outcome() const override { return m_outcome; }

protected:
    CPdfJobDevice(const CString& folder, const QPageLayout& layout);
    // Keeps the document in the documents folder; false, with the folder
    // named in the outcome, when it cannot be written there.
    bool KeepInDocuments();

    CPdfPages m_pages;
    CString m_docName;
    CPrintOutcome m_outcome;

private:
    CString m_outputFile;
};
