#include "platform/shell/ShellRoutines.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace shell {

namespace {

std::function<bool(const CString&)>& OpenHook()
{
    static std::function<bool(const CString&)> hook;
    return hook;
}

bool Open(const QUrl& url)
{
    if (OpenHook())
        return OpenHook()(CString(url.toString(QUrl::FullyEncoded)));
    return QDesktopServices::openUrl(url);
}

bool HasControlCharacters(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

} // namespace

bool IsWebLink(const CString& link)
{
    const QString text = link.q().trimmed();
    if (text.isEmpty() || HasControlCharacters(text))
        return false;
    const QUrl url(text);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool OpenWebLink(const CString& link)
{
    if (!IsWebLink(link))
        return false;
    return Open(QUrl(link.q().trimmed()));
}

bool OpenLocalDocument(const CString& path)
{
    const QFileInfo info(path.q());
    if (path.IsEmpty() || !info.exists() || !info.isFile())
        return false;
    return Open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool StartProgram(const CString& path, const CStringArray& args)
{
    if (path.IsEmpty())
        return false;
    QStringList list;
    for (const CString& arg : args)
        list << arg.q();
    return QProcess::startDetached(path.q(), list);
}

void SetOpenHook(std::function<bool(const CString& address)> hook)
{
    OpenHook() = std::move(hook);
}

} // namespace shell
