#include "platform/print/CPdfPages.h"

#include "platform/files/CPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kResolution = 600;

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

// The user's file-creation mask, read without changing it (umask() would
// change it for every thread a moment).
mode_t UserMask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// Gives the file the first free name for the title in the folder, readable
// as the user's other new files are (the temporary name kept it private).
bool MoveToFirstFreeName(const QString& file, const CString& folder, const CString& title, CString& outputFile)
{
    const QByteArray from = file.toUtf8();
    if (chmod(from.constData(), 0666 & ~UserMask()) != 0)
        return false;
    for (int copy = 1; copy < 10000; ++copy) {
        const CString target = paths::Join(folder, CPdfPages::FileNameFor(title, copy));
        if (MoveToFreeName(from.constData(), target.ToUtf8().c_str())) {
            outputFile = target;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

CPdfPages::CPdfPages(const CString& folder, const QPageLayout& layout)
{
    paths::MakeFolders(folder);
    m_temp.setFileTemplate(paths::Join(folder, ".Orvanta-print-XXXXXX.pdf").q());
    if (!m_temp.open())
        return;
    m_temp.close(); // the name stays reserved; the writer opens it itself

    m_writer = std::make_unique<QPdfWriter>(m_temp.fileName());
    m_writer->setResolution(kResolution);
    m_writer->setCreator(QStringLiteral("Orvanta"));
    m_writer->setPageLayout(layout);
}

void CPdfPages::SetTitle(const CString& title)
{
    if (m_writer)
        m_writer->setTitle(title.q());
}

bool CPdfPages::IsComplete() const
{
    QFile file(m_temp.fileName());
    if (!m_writer || !file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
}

bool CPdfPages::KeepInDocuments(const CString& title, CString& outputFile)
{
    const CString folder = paths::UserDocumentsFolder();
    const CString name = title.IsEmpty() ? CString("Orvanta") : title;
    if (QFileInfo(m_temp.fileName()).absolutePath() == QDir(folder.q()).absolutePath()) {
        if (!MoveToFirstFreeName(m_temp.fileName(), folder, name, outputFile))
            return false;
        m_temp.setAutoRemove(false); // its name now belongs to the finished file
        return true;
    }
    // Elsewhere (another file system, perhaps): copied whole under a hidden
    // name first, so the named file is never seen half written.
    paths::MakeFolders(folder);
    QTemporaryFile copy(paths::Join(folder, ".Orvanta-print-XXXXXX.pdf").q());
    QFile source(m_temp.fileName());
    if (!copy.open() || !source.open(QIODevice::ReadOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size())
            return false;
    }
    if (!copy.flush() || fsync(copy.handle()) != 0)
        return false;
    copy.close();
    if (!MoveToFirstFreeName(copy.fileName(), folder, name, outputFile))
        return false;
    copy.setAutoRemove(false);
    return true;
}

QPageLayout CPdfPages::DefaultLayout(bool landscape)
{
    const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

CString CPdfPages::FileNameFor(const CString& docName, int copy)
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
