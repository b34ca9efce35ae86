#include "framework/CTypeAhead.h"

bool CTypeAhead::IsLetter(wchar_t ch)
{
    // A letter has a different upper and lower case; digits, punctuation
    // and blanks have not.
    CString lower;
    lower += ch;
    CString upper = lower;
    lower.MakeLower();
    upper.MakeUpper();
    return !(lower == upper);
}

bool CTypeAhead::Add(const CString& typed, bool ctrlDown, bool lettersOnly)
{
    if (ctrlDown || typed.IsEmpty())
        return false;
    wchar_t ch = typed.GetAt(0);
    if (ch < L' ' || (lettersOnly && !IsLetter(ch)))
        return false;
    CString character = typed.Left(1);
    character.MakeLower();
    m_Text += character;
    return true;
}

bool CTypeAhead::IsReachedBy(const CString& name) const
{
    CString prefix = name.Left(m_Text.GetLength());
    prefix.MakeLower();
    return prefix.Compare(m_Text) >= 0;
}

bool CTypeAhead::IsStartOf(const CString& name) const
{
    return name.Left(m_Text.GetLength()).CompareNoCase(m_Text) == 0;
}
