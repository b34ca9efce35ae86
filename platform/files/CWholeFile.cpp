/*
 * Writes or copies files through CFile, so the data lands under a temporary name and replaces the
 * target only when Close succeeds; every earlier return leaves the target untouched.
 */
#include "platform/files/CWholeFile.h"

#include "platform/files/CFile.h"

#include <QFile>
#include <QFileInfo>

namespace files {

bool WriteWhole(const CString& path, std::string_view bytes)
{
    CFile out;
    if (!out.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    // A failed write is only recorded by CFile; Close reports it.
    out.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return out.Close();
}

bool CopyWhole(const CString& source, const CString& target)
{
    QFileInfo from(source.q());
    if (!from.isFile())
        return false;
    QFileInfo to(target.q());
    // The check runs only when the target exists, and canonical paths resolve links and "..", so
    // "/a/../b" and "/b" count as the same file.
    if (to.exists() && to.canonicalFilePath() == from.canonicalFilePath())
        return false;
    QFile in(source.q());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    CFile out;
    if (!out.Open(target, CFile::modeCreate | CFile::modeWrite))
        return false;
    // Copied in 64 KiB pieces, so a large file is never held whole in memory.
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return false; // out is discarded with its temporary file
        if (n == 0)
            break;
        out.Write(buffer, static_cast<UINT>(n));
    }
    return out.Close();
}

} // namespace files
