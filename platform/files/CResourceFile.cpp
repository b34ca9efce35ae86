/*
 * Reads files compiled into the program's Qt resources under ":/shipped/", returning their bytes
 * or copying them to disk through the whole-or-nothing writer.
 */
#include "platform/files/CResourceFile.h"

#include "platform/files/CWholeFile.h"

#include <QFile>

namespace resources {

namespace {

QString ResourcePath(const CString& name)
{
    return QStringLiteral(":/shipped/") + name.q();
}

} // namespace

bool Exists(const CString& name)
{
    return QFile::exists(ResourcePath(name));
}

bool Read(const CString& name, std::string& bytes)
{
    QFile in(ResourcePath(name));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = in.readAll();
    bytes.assign(all.constData(), static_cast<size_t>(all.size()));
    return true;
}

bool CopyTo(const CString& name, const CString& path)
{
    QFile in(ResourcePath(name));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (!files::WriteWhole(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
        return false;
    // The copy's permissions are set explicitly to owner read-write and read-only for group and
    // others, whatever the new file was given.
    QFile::setPermissions(path.q(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace resources
