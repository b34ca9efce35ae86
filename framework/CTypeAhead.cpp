#include "framework/CTypeAhead.h"

bool CTypeAhead::Add(CString& text, const CString& typed, bool control)
{
    if (control || typed.IsEmpty())
        return false;
    for (int i = 0; i < typed.GetLength(); ++i)
        if (static_cast<unsigned>(typed[i]) < 32 || typed[i] == 127)
            return false; // Enter, Tab, Escape, Backspace type control characters
    CString lower = typed;
    lower.MakeLower();
    text += lower;
    return true;
}

bool CTypeAhead::Matches(const CString& name, const CString& text)
{
    CString start = name.Left(text.GetLength());
    return start.CompareNoCase(text) == 0;
}
