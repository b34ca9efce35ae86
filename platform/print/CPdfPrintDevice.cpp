#include "platform/print/CPdfPrintDevice.h"

#include "platform/files/CPaths.h"

#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kResolution = 600;

// A PDF cut short (a full disk, say) has no end-of-file marker.
bool IsCompletePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
}

// Moves the file to the name unless a file has it already: false with
// errno EEXIST then. Where the file system cannot rename that way, a second
// link is made and the first removed, which refuses a taken name as well.
bool MoveToFreeName(const char* from, const char* to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(from, to) != 0)
        return false;
    unlink(from);
    return true;
}

} // namespace

CPdfPrintDevice::CPdfPrintDevice(bool landscape)
{
    const CString folder = paths::UserDocumentsFolder();
    paths::MakeFolders(folder);
    m_temp.setFileTemplate(paths::Join(folder, ".Orvanta-print-XXXXXX.pdf").q());
    if (!m_temp.open())
        return;
    m_temp.close(); // the name stays reserved; the writer opens it itself

    m_writer = std::make_unique<QPdfWriter>(m_temp.fileName());
    m_writer->setResolution(kResolution);
    m_writer->setCreator(QStringLiteral("Orvanta"));
    const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    m_writer->setPageLayout(QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4),
                                        landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0)));
}

void CPdfPrintDevice::SetDocName(const CString& name)
{
    m_docName = name;
    if (m_writer)
        m_writer->setTitle(name.q());
}

bool CPdfPrintDevice::NewPage()
{
    return m_writer && m_writer->newPage();
}

bool CPdfPrintDevice::Finish()
{
    if (!m_writer || !IsCompletePdf(m_temp.fileName()))
        return false;
    // An earlier document of the same name stays: the job takes the next
    // free name, "Orvanta - TITLE (2).pdf" and so on.
    const CString docName = m_docName.IsEmpty() ? CString("Orvanta") : m_docName;
    const QByteArray from = m_temp.fileName().toUtf8();
    for (int copy = 1; copy < 10000; ++copy) {
        const CString target = paths::Join(paths::UserDocumentsFolder(), FileNameFor(docName, copy));
        if (MoveToFreeName(from.constData(), target.ToUtf8().c_str())) {
            m_temp.setAutoRemove(false); // its name now belongs to the finished file
            m_outputFile = target;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool CPdfPrintDevice::Abort()
{
    // Nothing to stop: the temporary file goes with this object.
    return true;
}

CString CPdfPrintDevice::FileNameFor(const CString& docName, int copy)
{
    QString name = docName.q();
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    name = name.trimmed();
    // Keep the name inside the 255 bytes a file name may have.
    while (name.toUtf8().size() > 200)
        name.chop(1);
    if (copy > 1)
        name += QStringLiteral(" (%1)").arg(copy);
    return CString(name + QStringLiteral(".pdf"));
}
