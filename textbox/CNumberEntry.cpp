#include "textbox/CNumberEntry.h"

#include "data/CMoney.h"
#include "platform/text/CNumberSeparators.h"

const char* const CNumberEntry::WHOLE_ONLY =
    "This box takes whole numbers only. Please round the amount to the nearest whole number.";
const char* const CNumberEntry::ONE_SEPARATOR = "A number takes one decimal separator only.";
const char* const CNumberEntry::POINT_SEPARATOR =
    "Please type the number without thousands separators, with a point before any decimals.";
const char* const CNumberEntry::NOT_A_NUMBER = "Please enter a number, using only digits and one decimal separator.";

namespace {

bool IsDigitChar(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool Holds(const CString& text, wchar_t c)
{
    return c != 0 && text.Find(c) >= 0;
}

// The desktop's way of writing a number; decimals only in a price box.
struct CRule {
    wchar_t m_Decimal;
    wchar_t m_Group; // 0: no grouping
    bool m_Decimals;

    static CRule Desktop(bool decimals)
    {
        const CNumberSeparators separators = CNumberSeparators::Desktop();
        return CRule{separators.m_Decimal, separators.m_Group, decimals};
    }
    // The point stands for the decimal separator where it groups nothing.
    bool PointIsDecimal() const { return m_Decimals && m_Group != L'.'; }
    bool IsDecimal(wchar_t c) const { return m_Decimals && (c == m_Decimal || (c == L'.' && PointIsDecimal())); }
    // The language writes neither its decimals nor its grouping with the
    // point (French): another language's point may do either.
    bool PointIsForeign() const { return m_Decimal != L'.' && m_Group != L'.'; }
};

// Whether text is a number as the desktop writes it (complete), or may
// still become one as typing goes on: digits, grouped in threes or not at
// all, then in a price one decimal separator and digits.
bool Fits(const CString& text, const CRule& rule, bool complete)
{
    int digits = 0; // of the group being read
    bool grouped = false;
    bool decimals = false;
    const int start = !rule.m_Decimals && text.Left(1) == "-" ? 1 : 0;
    for (int i = start; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (IsDigitChar(c)) {
            if (!decimals && ++digits > 3 && grouped)
                return false;
            continue;
        }
        if (rule.m_Group && c == rule.m_Group && !decimals) {
            if (digits == 0 || digits > 3 || (grouped && digits != 3))
                return false;
            grouped = true;
            digits = 0;
            continue;
        }
        if (rule.m_Decimals && c == rule.m_Decimal && !decimals) {
            if (grouped && digits != 3)
                return false;
            decimals = true;
            continue;
        }
        return false;
    }
    return !complete || !grouped || decimals || digits == 3;
}

// Digits with at most one point: a price as the program itself shows it.
bool FitsPlain(const CString& text)
{
    bool point = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (c == L'.' && !point)
            point = true;
        else if (!IsDigitChar(c))
            return false;
    }
    return true;
}

// Whether the text's point may be another language's grouping: read as
// digits grouped in threes by it, the text is a whole number ("1.500").
bool PointMayGroup(const CString& text, const CRule& rule)
{
    return rule.PointIsForeign() && Holds(text, L'.') && Fits(text, CRule{rule.m_Decimal, L'.', false}, true);
}

// The text with the desktop's grouping left out and its decimal
// separator as a point.
CString Plain(const CString& text, const CRule& rule)
{
    CString plain;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (rule.m_Group && c == rule.m_Group)
            continue;
        plain += c == rule.m_Decimal ? L'.' : c;
    }
    return plain;
}

int DecimalSeparators(const CString& text, const CRule& rule)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (rule.IsDecimal(text.GetAt(i)))
            ++count;
    return count;
}

} // namespace

CString CNumberEntry::GroupingNotice()
{
    const CNumberSeparators separators = CNumberSeparators::Desktop();
    const CString example = separators.m_Group ? CString("20") + separators.m_Group + "000" : CString("20000");
    return CString::Formatted(
        "Please type the number with its digits grouped in threes, as in %s, or without separators.", example);
}

bool CNumberEntry::IsSeparator(const CString& typed)
{
    if (typed.GetLength() != 1)
        return false;
    const wchar_t c = typed.GetAt(0);
    const CNumberSeparators separators = CNumberSeparators::Desktop();
    return c == L'.' || c == L',' || c == separators.m_Decimal || (separators.m_Group && c == separators.m_Group);
}

CString CNumberEntry::RefusalOf(EKind kind, const CString& typed, const CString& before, const CString& after)
{
    if (!IsSeparator(typed))
        return CString();
    if (kind == EKind::Whole)
        return WHOLE_ONLY;
    const CRule rule = CRule::Desktop(kind == EKind::Decimal);
    const wchar_t c = typed.GetAt(0);
    const CString typedSoFar = before + typed;
    if (kind == EKind::WholeAmount) {
        if (!rule.m_Group || c != rule.m_Group)
            return WHOLE_ONLY;
        return Fits(typedSoFar, rule, false) ? CString() : GroupingNotice();
    }
    const bool grouping = rule.m_Group && c == rule.m_Group;
    if (!rule.IsDecimal(c) && !grouping)
        return POINT_SEPARATOR;
    if (DecimalSeparators(before + after, rule) > 0)
        return ONE_SEPARATOR;
    if (Fits(typedSoFar, rule, false))
        return CString();
    // A point the grouping cannot explain is the decimal point.
    if (c == L'.' && FitsPlain(typedSoFar) && !Holds(after, L'.'))
        return CString();
    if (c == L'.' && FitsPlain(before) && Holds(before, L'.'))
        return ONE_SEPARATOR;
    return GroupingNotice();
}

bool CNumberEntry::IsWhole(const CString& text)
{
    const int start = text.Left(1) == "-" ? 1 : 0;
    if (text.GetLength() == start)
        return false;
    for (int i = start; i < text.GetLength(); ++i)
        if (!IsDigitChar(text.GetAt(i)))
            return false;
    return true;
}

CString CNumberEntry::WholeAmountRefusal(const CString& text)
{
    const CRule rule = CRule::Desktop(false);
    if (!text.IsEmpty() && text != "-" && Fits(text, rule, true))
        return CString();
    if (IsWhole(Plain(text, rule)))
        return GroupingNotice(); // only the grouping is wrong
    return WHOLE_ONLY;
}

CString CNumberEntry::Ungrouped(const CString& text)
{
    return WholeAmountRefusal(text).IsEmpty() ? Plain(text, CRule::Desktop(false)) : text;
}

std::int64_t CNumberEntry::ReadWholeAmount(const CString& text)
{
    return CMoney::ParseWhole(Ungrouped(text));
}

CString CNumberEntry::DecimalRefusal(const CString& text)
{
    const CRule rule = CRule::Desktop(true);
    if (Fits(text, rule, true))
        return CString();
    if (FitsPlain(text))
        return PointMayGroup(text, rule) ? POINT_SEPARATOR : CString(); // 1.500 is never guessed
    for (int i = 0; i < text.GetLength(); ++i)
        if (!IsDigitChar(text.GetAt(i)) && !IsSeparator(text.Mid(i, 1)))
            return NOT_A_NUMBER;
    if (DecimalSeparators(text, rule) > 1)
        return ONE_SEPARATOR;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (!IsDigitChar(c) && !rule.IsDecimal(c) && c != rule.m_Group)
            return POINT_SEPARATOR;
    }
    return GroupingNotice();
}

double CNumberEntry::ReadDecimal(const CString& text)
{
    const CRule rule = CRule::Desktop(true);
    return (Fits(text, rule, true) ? Plain(text, rule) : text).ToDouble();
}
