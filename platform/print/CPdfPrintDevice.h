#pragma once
// The job as a PDF in the user's documents folder, for a machine without a
// printer: "Orvanta - TITLE.pdf". It is written under a hidden temporary
// name and renamed only when the document is complete; an earlier file of
// that name is never replaced: the job takes "Orvanta - TITLE (2).pdf", or
// the next number free.

#include "platform/print/CPrintDevice.h"

#include <QPdfWriter>
#include <QTemporaryFile>

#include <memory>

class CPdfPrintDevice : public CPrintDevice {
public:
    explicit CPdfPrintDevice(bool landscape);

    QPagedPaintDevice* Device() override { return m_writer.get(); }
    void SetDocName(const CString& name) override;
    bool NewPage() override;
    bool Finish() override;
    bool Abort() override;
    bool WritesFile() const override { return true; }
    CString OutputFile() const override { return m_outputFile; }

    // The file name for a document name: path separators and control
    // characters become spaces. Copies after the first are numbered
    // "NAME (2).pdf", "NAME (3).pdf", ...
    static CString FileNameFor(const CString& docName, int copy = 1);

private:
    QTemporaryFile m_temp;
    std::unique_ptr<QPdfWriter> m_writer;
    CString m_docName;
    CString m_outputFile;
};
