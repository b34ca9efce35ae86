/*
 * Declares CString, a value wrapper around QString with the index-based text calls the code uses,
 * and the typed arguments behind its printf-style formatting. Format, AppendFormat and Formatted
 * turn each argument into a textfmt::Arg through the MakeArg overload its type selects, then pass
 * the list to FormatArgs. The std::hash specialization lets CString key unordered containers.
 */
#pragma once
// Unicode text with the operations the system code uses. One character per
// index for all practical text. Numbers are always formatted in the C locale.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CString;

namespace textfmt {

// One formatting argument, kept by type so that a mismatched conversion
// (a text given to %d, say) prints something sensible instead of crashing.
struct Arg {
    // Only the field matching kind is filled; the others keep their zero values.
    enum Kind { Int, UInt, Float, Text, Char, Pointer } kind;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0;
    QString s;
    const void* p = nullptr;
};

Arg MakeArg(const CString& v);
Arg MakeArg(const QString& v);
Arg MakeArg(const char* v);
Arg MakeArg(const std::string& v);
Arg MakeArg(char v);
Arg MakeArg(bool v);
Arg MakeArg(float v);
Arg MakeArg(double v);
Arg MakeArg(const void* v);
// Every other integer type comes here, signed ones to Int and unsigned to UInt. signed char and
// unsigned char are not char, so they land here and print as numbers even under %s.
template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
Arg MakeArg(T v)
{
    Arg a;
    if constexpr (std::is_signed_v<T>) {
        a.kind = Arg::Int;
        a.i = static_cast<long long>(v);
    } else {
        a.kind = Arg::UInt;
        a.u = static_cast<unsigned long long>(v);
    }
    return a;
}
// An enum is passed as its underlying integer, so %d prints its value.
template <typename T>
    requires std::is_enum_v<T>
Arg MakeArg(T v)
{
    return MakeArg(static_cast<std::underlying_type_t<T>>(v));
}

QString FormatArgs(const char* format, const std::vector<Arg>& args);

} // namespace textfmt

// Holds one QString, whose own copies and moves serve as CString's. Every index counts 16-bit code
// units, so a character outside the Basic Multilingual Plane takes two.
class CString {
public:
    CString() = default;
    CString(const char* utf8);
    CString(const std::string& utf8);
    CString(const QString& text) : m_text(text) {}
    CString(QString&& text) : m_text(std::move(text)) {}
    CString(char ch, int count = 1);
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* utf8);

    // Length in 16-bit code units, like every index here.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.isEmpty(); }
    void Empty() { m_text.clear(); }

    // Characters as 16-bit code units; 0 past the end, as the code expects.
    wchar_t GetAt(int index) const;
    wchar_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, wchar_t ch);

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    int Find(const CString& sub, int start = 0) const;
    int Find(const char* sub, int start = 0) const { return Find(CString(sub), start); }
    int Find(char ch, int start = 0) const;
    int Find(wchar_t ch, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    // The start of the last occurrence of sub, or -1.
    int ReverseFind(const CString& sub) const;
    int ReverseFind(char ch) const { return ReverseFind(static_cast<wchar_t>(static_cast<unsigned char>(ch))); }
    int FindOneOf(const CString& chars) const;

    int Replace(const CString& oldText, const CString& newText);
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(char oldCh, char newCh) { return Replace(static_cast<wchar_t>(oldCh), static_cast<wchar_t>(newCh)); }
    int Remove(wchar_t ch);
    int Insert(int index, const CString& text);
    int Insert(int index, wchar_t ch);
    int Delete(int index, int count = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& TrimLeft(wchar_t ch);
    CString& TrimRight(wchar_t ch);

    int Compare(const CString& other) const;
    int CompareNoCase(const CString& other) const;

    // printf-style formatting, always in the C locale.
    template <typename... Args>
    void Format(const char* format, const Args&... args)
    {
        // Replaces the whole text, where AppendFormat adds to it.
        m_text = textfmt::FormatArgs(format, {textfmt::MakeArg(args)...});
    }
    template <typename... Args>
    void AppendFormat(const char* format, const Args&... args)
    {
        m_text += textfmt::FormatArgs(format, {textfmt::MakeArg(args)...});
    }
    template <typename... Args>
    static CString Formatted(const char* format, const Args&... args)
    {
        return CString(textfmt::FormatArgs(format, {textfmt::MakeArg(args)...}));
    }

    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* utf8);
    CString& operator+=(char ch);
    CString& operator+=(wchar_t ch);

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return a + CString(b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(const CString& a, char b) { return a + CString(b); }
    friend CString operator+(const CString& a, wchar_t b)
    {
        CString r(a);
        r += b;
        return r;
    }

    // Case-sensitive, code unit by code unit.
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a == CString(b); }
    // Orders by Compare, so by code units, not by locale: "Z" sorts before "a".
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }

    // Numbers read from text the way atoi/atof do: leading number, 0 when
    // none. ToInt saturates at the 32-bit limits instead of wrapping.
    int ToInt() const;
    double ToDouble() const;

    std::string ToUtf8() const { return m_text.toStdString(); }
    // Gives the QString itself for Qt calls; the const overload returns a reference, not a copy.
    const QString& q() const { return m_text; }
    QString& q() { return m_text; }

private:
    QString m_text;
};

std::size_t HashString(const CString& s);

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& s) const { return HashString(s); }
};
