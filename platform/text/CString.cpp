/*
 * Implements CString over a QString, along with the printf-style formatter behind Format,
 * AppendFormat and Formatted. Each argument is first wrapped in a typed Arg by MakeArg. FormatArgs
 * then walks the format and rebuilds each conversion's flags, width and precision into a fresh
 * spec. It hands numbers one at a time to snprintf while the calling thread is switched to the C
 * locale, so the decimal point is always '.'; texts and characters are padded here instead. The
 * string members clamp out-of-range indexes and counts rather than failing.
 */
#include "platform/text/CString.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace textfmt {

Arg MakeArg(const CString& v)
{
    Arg a;
    a.kind = Arg::Text;
    a.s = v.q();
    return a;
}
Arg MakeArg(const QString& v)
{
    Arg a;
    a.kind = Arg::Text;
    a.s = v;
    return a;
}
// A null pointer prints as "(null)" instead of being read.
Arg MakeArg(const char* v)
{
    Arg a;
    a.kind = Arg::Text;
    a.s = v ? QString::fromUtf8(v) : QString("(null)");
    return a;
}
Arg MakeArg(const std::string& v)
{
    return MakeArg(v.c_str());
}
// Kept as its byte value 0 to 255, so a char 0xE9 gives U+00E9 under %c.
Arg MakeArg(char v)
{
    Arg a;
    a.kind = Arg::Char;
    a.i = static_cast<unsigned char>(v);
    return a;
}
// Stored as an integer, so true prints "1" under both %d and %s.
Arg MakeArg(bool v)
{
    Arg a;
    a.kind = Arg::Int;
    a.i = v ? 1 : 0;
    return a;
}
Arg MakeArg(float v)
{
    return MakeArg(static_cast<double>(v));
}
Arg MakeArg(double v)
{
    Arg a;
    a.kind = Arg::Float;
    a.d = v;
    return a;
}
Arg MakeArg(const void* v)
{
    Arg a;
    a.kind = Arg::Pointer;
    a.p = v;
    return a;
}

namespace {

// Made once and kept for the whole run; uselocale switches only the calling thread to it.
locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Formats one number with one conversion in the C locale, whatever the
// process locale is.
template <typename T>
QString FormatOne(const std::string& spec, T value)
{
    locale_t old = uselocale(CLocale());
    char buffer[512];
    int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    uselocale(old);
    // A negative result is an encoding or format error and gives an empty text.
    if (n < 0)
        return QString();
    // Output longer than the 511 characters the buffer holds is formatted a second time into a
    // string sized from the length the first call reported.
    if (n >= static_cast<int>(sizeof buffer)) {
        std::string big(static_cast<size_t>(n) + 1, '\0');
        old = uselocale(CLocale());
        std::snprintf(big.data(), big.size(), spec.c_str(), value);
        uselocale(old);
        return QString::fromUtf8(big.c_str());
    }
    return QString::fromUtf8(buffer, n);
}

double AsDouble(const Arg& a)
{
    switch (a.kind) {
    case Arg::Float: return a.d;
    case Arg::Int:
    case Arg::Char: return static_cast<double>(a.i);
    case Arg::UInt: return static_cast<double>(a.u);
    case Arg::Text: return a.s.toDouble();
    case Arg::Pointer: return 0;
    }
    return 0;
}

// The same for integer conversions; a double is truncated toward zero, so 2.9 under %d prints 2.
long long AsInt(const Arg& a)
{
    switch (a.kind) {
    case Arg::Int:
    case Arg::Char: return a.i;
    case Arg::UInt: return static_cast<long long>(a.u);
    case Arg::Float: return static_cast<long long>(a.d);
    case Arg::Text: return a.s.toLongLong();
    case Arg::Pointer: return 0;
    }
    return 0;
}

// For %s, numbers become text here, a double as %g in the C locale, so 0.5 gives "0.5".
QString AsText(const Arg& a)
{
    switch (a.kind) {
    case Arg::Text: return a.s;
    case Arg::Char: return QString(QChar(static_cast<char16_t>(a.i)));
    case Arg::Int: return QString::number(a.i);
    case Arg::UInt: return QString::number(a.u);
    case Arg::Float: return FormatOne("%g", a.d);
    case Arg::Pointer: return FormatOne("%p", a.p);
    }
    return QString();
}

// Applies width, precision and the '-' flag of a %s conversion to a text.
QString PadText(const std::string& flags, int width, int precision, QString text)
{
    // Precision cuts first, then width pads with blanks: "%-6.3s" on "abcdef" gives "abc   ".
    if (precision >= 0 && text.size() > precision)
        text.truncate(precision);
    if (width > text.size()) {
        QString pad(width - text.size(), QChar(' '));
        text = flags.find('-') != std::string::npos ? text + pad : pad + text;
    }
    return text;
}

} // namespace

// A null format gives an empty text. Literal bytes are gathered and decoded as UTF-8 only when a
// conversion or the end is reached, so a multi-byte character is never split.
QString FormatArgs(const char* format, const std::vector<Arg>& args)
{
    QString out;
    if (!format)
        return out;
    size_t next = 0;
    const char* p = format;
    std::string literal;
    auto flushLiteral = [&] {
        if (!literal.empty()) {
            out += QString::fromUtf8(literal.data(), static_cast<qsizetype>(literal.size()));
            literal.clear();
        }
    };
    while (*p) {
        if (*p != '%') {
            literal += *p++;
            continue;
        }
        // A doubled percent sign becomes one and takes no argument.
        if (p[1] == '%') {
            literal += '%';
            p += 2;
            continue;
        }
        flushLiteral();
        const char* start = p++;
        std::string flags;
        while (*p && std::string("-+ #0").find(*p) != std::string::npos)
            flags += *p++;
        int width = -1;
        // A * width takes the next argument, ahead of the value itself; with none left it is 0.
        if (*p == '*') {
            width = next < args.size() ? static_cast<int>(AsInt(args[next++])) : 0;
            ++p;
        } else if (*p >= '0' && *p <= '9') {
            width = 0;
            while (*p >= '0' && *p <= '9')
                width = width * 10 + (*p++ - '0');
        }
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            if (*p == '*') {
                precision = next < args.size() ? static_cast<int>(AsInt(args[next++])) : 0;
                ++p;
            } else {
                while (*p >= '0' && *p <= '9')
                    precision = precision * 10 + (*p++ - '0');
            }
        }
        // Length modifiers are skipped, because the spec adds its own ll for integers; %d, %ld and
        // %lld therefore read alike.
        while (*p && std::string("hlLqjzt").find(*p) != std::string::npos)
            ++p;
        char conv = *p;
        // A format ending inside a conversion stops here, and that partial conversion's text is
        // dropped.
        if (!conv)
            break;
        ++p;
        // Example: "%-8.3f" with 2.5 builds "%-8.3" here, then "%-8.3f", giving "2.500   ".
        std::string spec = "%" + flags;
        if (width >= 0)
            spec += std::to_string(width);
        if (precision >= 0)
            spec += "." + std::to_string(precision);
        if (next >= args.size()) {
            // Too few arguments: keep the conversion visible rather than read garbage.
            out += QString::fromUtf8(start, static_cast<qsizetype>(p - start));
            continue;
        }
        const Arg& a = args[next++];
        switch (conv) {
        case 'd':
        case 'i':
            // Example: "%04d" with 7 becomes "%04lld" and gives "0007".
            out += FormatOne(spec + "lld", AsInt(a));
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            // The value goes through as a 64-bit pattern, so -1 under %x gives ffffffffffffffff.
            out += FormatOne(spec + "ll" + conv, static_cast<unsigned long long>(AsInt(a)));
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            out += FormatOne(spec + conv, AsDouble(a));
            break;
        case 'c':
            // Pads to width only; precision does not apply to a character.
            out += PadText(flags, width, -1, QString(QChar(static_cast<char16_t>(AsInt(a)))));
            break;
        case 's':
        case 'S':
            out += PadText(flags, width, precision, AsText(a));
            break;
        case 'p':
            // Prints the Arg's pointer field without width or flags, so any other kind of Arg
            // prints as a null pointer.
            out += FormatOne("%p", a.p);
            break;
        default:
            // An unknown conversion letter is copied out as written, and its argument is still
            // used up.
            out += QString::fromUtf8(start, static_cast<qsizetype>(p - start));
            break;
        }
    }
    flushLiteral();
    return out;
}

} // namespace textfmt

// A null pointer gives an empty string.
CString::CString(const char* utf8) : m_text(utf8 ? QString::fromUtf8(utf8) : QString()) {}

CString::CString(const std::string& utf8) : m_text(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) {}

// Each byte becomes the code point of its value, not a UTF-8 sequence; a count of 0 or less leaves
// the string empty.
CString::CString(char ch, int count)
{
    if (count > 0)
        m_text = QString(count, QChar(static_cast<char16_t>(static_cast<unsigned char>(ch))));
}

CString& CString::operator=(const char* utf8)
{
    m_text = utf8 ? QString::fromUtf8(utf8) : QString();
    return *this;
}

wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index >= m_text.size())
        return 0;
    return static_cast<wchar_t>(m_text.at(index).unicode());
}

// An index outside the string changes nothing.
void CString::SetAt(int index, wchar_t ch)
{
    if (index >= 0 && index < m_text.size())
        m_text[index] = QChar(static_cast<char16_t>(ch));
}

CString CString::Mid(int first) const
{
    if (first < 0)
        first = 0;
    if (first >= m_text.size())
        return CString();
    return CString(m_text.mid(first));
}

// Example: Mid(-2, 3) on "abcdef" reads from 0 and gives "abc".
CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count <= 0 || first >= m_text.size())
        return CString();
    return CString(m_text.mid(first, count));
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_text.left(count));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_text.right(count));
}

// A negative start searches from 0; a start past the length gives -1.
int CString::Find(const CString& sub, int start) const
{
    if (start < 0)
        start = 0;
    if (start > m_text.size())
        return -1;
    return static_cast<int>(m_text.indexOf(sub.m_text, start));
}

int CString::Find(char ch, int start) const
{
    return Find(static_cast<wchar_t>(static_cast<unsigned char>(ch)), start);
}

// A start equal to the length already gives -1 here.
int CString::Find(wchar_t ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= m_text.size())
        return -1;
    return static_cast<int>(m_text.indexOf(QChar(static_cast<char16_t>(ch)), start));
}

int CString::ReverseFind(wchar_t ch) const
{
    return static_cast<int>(m_text.lastIndexOf(QChar(static_cast<char16_t>(ch))));
}

int CString::ReverseFind(const CString& sub) const
{
    if (sub.m_text.size() > m_text.size())
        return -1;
    return static_cast<int>(m_text.lastIndexOf(sub.m_text));
}

// Returns the first index whose character appears in chars; an empty chars gives -1.
int CString::FindOneOf(const CString& chars) const
{
    for (int i = 0; i < m_text.size(); ++i)
        if (chars.m_text.contains(m_text.at(i)))
            return i;
    return -1;
}

// An empty oldText changes nothing and gives 0.
int CString::Replace(const CString& oldText, const CString& newText)
{
    if (oldText.IsEmpty())
        return 0;
    int count = static_cast<int>(m_text.count(oldText.m_text));
    if (count)
        m_text.replace(oldText.m_text, newText.m_text);
    return count;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    for (auto& c : m_text) {
        if (c.unicode() == static_cast<char16_t>(oldCh)) {
            c = QChar(static_cast<char16_t>(newCh));
            ++count;
        }
    }
    return count;
}

// The count removed comes from the lengths before and after.
int CString::Remove(wchar_t ch)
{
    int before = GetLength();
    m_text.remove(QChar(static_cast<char16_t>(ch)));
    return before - GetLength();
}

// The index is clamped into 0 to the length, and the new length is returned.
int CString::Insert(int index, const CString& text)
{
    if (index < 0)
        index = 0;
    if (index > m_text.size())
        index = static_cast<int>(m_text.size());
    m_text.insert(index, text.m_text);
    return GetLength();
}

int CString::Insert(int index, wchar_t ch)
{
    return Insert(index, CString(QString(QChar(static_cast<char16_t>(ch)))));
}

// A count reaching past the end removes to the end; the new length is returned.
int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < m_text.size())
        m_text.remove(index, count);
    return GetLength();
}

CString& CString::MakeUpper()
{
    m_text = m_text.toUpper();
    return *this;
}

CString& CString::MakeLower()
{
    m_text = m_text.toLower();
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim()
{
    return TrimLeft().TrimRight();
}

// Whitespace is whatever QChar::isSpace accepts, Unicode spaces included.
CString& CString::TrimLeft()
{
    int i = 0;
    while (i < m_text.size() && m_text.at(i).isSpace())
        ++i;
    m_text.remove(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    int n = static_cast<int>(m_text.size());
    while (n > 0 && m_text.at(n - 1).isSpace())
        --n;
    m_text.truncate(n);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    int i = 0;
    while (i < m_text.size() && m_text.at(i).unicode() == static_cast<char16_t>(ch))
        ++i;
    m_text.remove(0, i);
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    int n = static_cast<int>(m_text.size());
    while (n > 0 && m_text.at(n - 1).unicode() == static_cast<char16_t>(ch))
        --n;
    m_text.truncate(n);
    return *this;
}

// Compares UTF-16 code units without regard to locale, and folds the result to -1, 0 or 1.
int CString::Compare(const CString& other) const
{
    int c = QString::compare(m_text, other.m_text, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const CString& other) const
{
    int c = QString::compare(m_text, other.m_text, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

CString& CString::operator+=(const char* utf8)
{
    if (utf8)
        m_text += QString::fromUtf8(utf8);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += QChar(static_cast<char16_t>(static_cast<unsigned char>(ch)));
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_text += QChar(static_cast<char16_t>(ch));
    return *this;
}

int CString::ToInt() const
{
    // As atoi reads it, but a number past the 32-bit range saturates
    // instead of wrapping.
    std::string s = m_text.trimmed().toStdString();
    // Example: " 3000000000x" reads 3000000000 and clamps to 2147483647; text without a leading
    // number gives 0.
    long long value = std::strtoll(s.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double CString::ToDouble() const
{
    std::string s = m_text.trimmed().toStdString();
    // A C locale is made for this call and freed after it, so "1.5" reads 1.5 whatever the process
    // locale is, and "1,5" reads as 1.
    locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    double d = strtod_l(s.c_str(), nullptr, loc);
    freelocale(loc);
    return d;
}

// Backs std::hash<CString>, so equal texts hash alike as unordered keys.
std::size_t HashString(const CString& s)
{
    return qHash(s.q());
}
