#include "platform/files/CResourceFile.h"

#include <QFile>
#include <QSaveFile>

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

bool CopyTo(const CString& name, const CString& path)
{
    QFile in(ResourcePath(name));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(path.q());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(in.readAll()) < 0) {
        out.cancelWriting();
        return false;
    }
    if (!out.commit())
        return false;
    QFile::setPermissions(path.q(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace resources
