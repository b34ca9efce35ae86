#include "textbox/CNumberEntry.h"

#include <clocale>

const char* const CNumberEntry::WHOLE_ONLY =
    "This box takes whole numbers only. Please round the amount to the nearest whole number.";
const char* const CNumberEntry::ONE_SEPARATOR = "A number takes one decimal separator only.";
const char* const CNumberEntry::POINT_SEPARATOR =
    "Please type the number without thousands separators, with a point before any decimals.";
const char* const CNumberEntry::NOT_A_NUMBER = "Please enter a number, using only digits and one decimal separator.";

namespace {

bool IsDigitAt(const CString& text, int i)
{
    return text.GetAt(i) >= L'0' && text.GetAt(i) <= L'9';
}

// A separator the decimal box takes on this desktop.
bool IsTakenSeparator(wchar_t c)
{
    return c == L'.' || c == CNumberEntry::LocaleSeparator();
}

} // namespace

wchar_t CNumberEntry::LocaleSeparator()
{
    const std::lconv* conv = std::localeconv();
    if (!conv || !conv->decimal_point || conv->decimal_point[0] == '\0')
        return L'.';
    // Only the two separators people type are recognised.
    return conv->decimal_point[0] == ',' ? L',' : L'.';
}

bool CNumberEntry::IsSeparator(const CString& typed)
{
    return typed == "." || typed == ",";
}

CString CNumberEntry::RefusalOf(EKind kind, const CString& typed, const CString& rest)
{
    if (!IsSeparator(typed))
        return CString();
    if (kind == EKind::Whole)
        return WHOLE_ONLY;
    if (!IsTakenSeparator(typed.GetAt(0)))
        return POINT_SEPARATOR;
    for (int i = 0; i < rest.GetLength(); ++i)
        if (IsTakenSeparator(rest.GetAt(i)))
            return ONE_SEPARATOR;
    return CString();
}

bool CNumberEntry::IsWhole(const CString& text)
{
    const int start = text.Left(1) == "-" ? 1 : 0;
    if (text.GetLength() == start)
        return false;
    for (int i = start; i < text.GetLength(); ++i)
        if (!IsDigitAt(text, i))
            return false;
    return true;
}

CString CNumberEntry::DecimalRefusal(const CString& text)
{
    bool separator = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (IsDigitAt(text, i))
            continue;
        if (!IsSeparator(text.Mid(i, 1)))
            return NOT_A_NUMBER;
        if (!IsTakenSeparator(text.GetAt(i)))
            return POINT_SEPARATOR;
        if (separator)
            return ONE_SEPARATOR;
        separator = true;
    }
    return CString();
}

double CNumberEntry::ReadDecimal(const CString& text)
{
    CString plain = text;
    plain.Replace(",", ".");
    return plain.ToDouble();
}
