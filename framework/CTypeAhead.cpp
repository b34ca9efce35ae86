/*
 * Gathers type-ahead text one lowered character at a time and tests list names against it. Type
 * and Expire tie the text to the owner's timer, so the text lasts only while keys keep coming.
 */
#include "framework/CTypeAhead.h"

#include "platform/ui/CWnd.h"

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
    // Control characters below a space, such as backspace or enter, are refused.
    if (ch < L' ' || (lettersOnly && !IsLetter(ch)))
        return false;
    CString character = typed.Left(1);
    character.MakeLower();
    m_Text += character;
    return true;
}

bool CTypeAhead::Type(CWnd& owner, const CString& typed, bool ctrlDown, bool lettersOnly)
{
    if (!Add(typed, ctrlDown, lettersOnly))
        return false;
    owner.SetTimer(TYPEAHEAD_TIMER, TYPEAHEAD_PERIOD_MS);
    return true;
}

bool CTypeAhead::Expire(CWnd& owner, UINT_PTR timerId)
{
    if (timerId != TYPEAHEAD_TIMER)
        return false;
    Clear();
    owner.KillTimer(TYPEAHEAD_TIMER);
    return true;
}

bool CTypeAhead::IsReachedBy(const CString& name) const
{
    CString prefix = name.Left(m_Text.GetLength());
    prefix.MakeLower();
    // The comparison is by character code. With the text "sm", "Smith" gives "sm", which is equal
    // and so counts as reached; "Adams" gives "ad", which sorts lower and so does not.
    return prefix.Compare(m_Text) >= 0;
}

bool CTypeAhead::IsStartOf(const CString& name) const
{
    return name.Left(m_Text.GetLength()).CompareNoCase(m_Text) == 0;
}
