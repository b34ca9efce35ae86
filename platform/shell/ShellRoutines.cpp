/*
 * Opens web links, mail links and local files through the desktop, and starts programs detached.
 * Every open passes through one gate: a test hook when one is set, else QDesktopServices. Links
 * are checked before opening: only http or https with a host, or mailto with a plain address, gets
 * through.
 */
#include "platform/shell/ShellRoutines.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <cstring>

namespace shell {

namespace {

std::function<bool(const CString&)>& OpenHook()
{
    static std::function<bool(const CString&)> hook;
    return hook;
}

bool Open(const QUrl& url)
{
    // With a hook set, the desktop is never asked; the hook gets the fully encoded URL text and
    // its answer is returned.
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

// UTF-8 bytes outside the unreserved set and keep become %XX, as mail
// links want them.
QString PercentEncoded(const CString& text, const char* keep)
{
    static const char HEX[] = "0123456789ABCDEF";
    QString out;
    for (const unsigned char c : text.ToUtf8()) {
        // With an empty keep, a space becomes %20 and & becomes %26, while letters, digits and
        // -._~ pass through unchanged.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::strchr("-._~", c) ||
            (c != 0 && std::strchr(keep, c))) {
            out += QChar(c);
        } else {
            out += QChar('%');
            out += QChar(HEX[c >> 4]);
            out += QChar(HEX[c & 15]);
        }
    }
    return out;
}

} // namespace

bool IsPlainMailAddress(const CString& address)
{
    const QString text = address.q();
    if (text.isEmpty() || HasControlCharacters(text))
        return false;
    for (QChar c : text) {
        // In a mailto link these characters would start a query or an escape, so an address
        // containing them is refused rather than encoded.
        if (c == '?' || c == '&' || c == '%' || c.isSpace())
            return false;
    }
    return true;
}

bool BuildMailLink(const CString& address, const CString& subject, CString& link)
{
    if (!IsPlainMailAddress(address))
        return false;
    // The address keeps @ and the listed punctuation unencoded. The subject keeps only unreserved
    // characters, so "a&b" is sent as a%26b.
    QString text = "mailto:" + PercentEncoded(address, "@!$'()*+,;=");
    if (!subject.IsEmpty())
        text += "?subject=" + PercentEncoded(subject, "");
    link = CString(text);
    return true;
}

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
    // A mailto link's address is everything after the first colon, held to the same plain-address
    // rule as BuildMailLink.
    if (scheme == QLatin1String("mailto"))
        return IsPlainMailAddress(CString(text.mid(text.indexOf(QLatin1Char(':')) + 1)));
    return false;
}

bool OpenWebLink(const CString& link)
{
    if (!IsWebLink(link))
        return false;
    return Open(QUrl(link.q().trimmed()));
}

bool OpenMailLink(const CString& address, const CString& subject)
{
    CString link;
    if (!BuildMailLink(address, subject, link))
        return false;
    return Open(QUrl(link.q()));
}

bool OpenLocalDocument(const CString& path)
{
    const QFileInfo info(path.q());
    // Only an existing regular file opens, and it is passed as an absolute file URL.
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
    // Arguments go as a list, each one whole, and the program is not waited for.
    return QProcess::startDetached(path.q(), list);
}

void SetOpenHook(std::function<bool(const CString& address)> hook)
{
    OpenHook() = std::move(hook);
}

} // namespace shell
