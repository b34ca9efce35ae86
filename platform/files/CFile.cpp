#include "platform/files/CFile.h"

#include "platform/files/DurableRename.h"

#include <QSaveFile>

CFile::CFile() = default;

CFile::~CFile()
{
    Abort();
}

bool CFile::Open(const CString& path, UINT flags)
{
    Abort();
    const bool writes = (flags & (modeWrite | modeReadWrite)) != 0;
    if (!writes || !(flags & modeCreate) || (flags & modeNoTruncate))
        return false;
    auto file = std::make_unique<QSaveFile>(path.q());
    if (!file->open(QIODevice::WriteOnly))
        return false;
    m_file = std::move(file);
    m_path = path;
    m_failed = false;
    return true;
}

bool CFile::IsOpen() const
{
    return m_file != nullptr;
}

void CFile::Write(const void* data, UINT count)
{
    if (m_file && count > 0 && m_file->write(static_cast<const char*>(data), static_cast<qint64>(count)) != count)
        m_failed = true;
}

void CFile::Write(const CString& text)
{
    const QByteArray bytes = text.q().toUtf8();
    Write(bytes.constData(), static_cast<UINT>(bytes.size()));
}

bool CFile::Close()
{
    if (!m_file)
        return false;
    // The save file of Qt 6.4 renames even when its last flush failed (a full
    // disk, say), so the flush is made and checked here first.
    if (m_failed || !m_file->flush()) {
        Abort();
        return false;
    }
    // The save file syncs the data before its rename; the folder is synced
    // after it, so the new name outlasts a power cut.
    const bool committed = m_file->commit() && files::SyncFolderOf(m_path.ToUtf8());
    m_file.reset();
    return committed;
}

void CFile::Abort()
{
    // A save file dropped without commit removes its temporary file.
    m_file.reset();
}
