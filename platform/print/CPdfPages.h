#pragma once
// The pages of one print job painted into a PDF under a hidden temporary
// name, 600 dots per inch. The file is removed with the object unless it
// was kept in the documents folder: as "NAME.pdf", or "NAME (2).pdf" and
// on when that name is taken, so an earlier file is never replaced.

#include "platform/text/CString.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <memory>

class CPdfPages {
public:
    // The temporary file goes in the folder, made when missing.
    CPdfPages(const CString& folder, const QPageLayout& layout);

    // Null when the temporary file could not be made.
    QPdfWriter* Writer() const { return m_writer.get(); }
    void SetTitle(const CString& title);
    QString FileName() const { return m_temp.fileName(); }
    // After painting ended: whether the file holds the whole document (one
    // cut short by a full disk has no end-of-file marker).
    bool IsComplete() const;
    // Moves or copies the document into the documents folder under the
    // first free name for the title; false when the folder cannot be written.
    bool KeepInDocuments(const CString& title, CString& outputFile);

    // The paper of a job when the printer does not give one: Letter where
    // the system measures in inches, else A4, without margins.
    static QPageLayout DefaultLayout(bool landscape);
    // The file name for a document name: path separators and control
    // characters become spaces. Copies after the first are numbered
    // "NAME (2).pdf", "NAME (3).pdf", ...
    static CString FileNameFor(const CString& docName, int copy = 1);

private:
    QTemporaryFile m_temp;
    std::unique_ptr<QPdfWriter> m_writer;
};
