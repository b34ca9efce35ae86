#include "framework/CTypeAhead.h"

bool CTypeAhead::Add(const CString& typed, bool controlDown)
{
    if (typed.IsEmpty() || controlDown)
        return false;
    CString lowered = typed;
    lowered.MakeLower();
    m_Text += lowered;
    return true;
}

int CTypeAhead::Find(const std::vector<CString>& names, const CString& text)
{
    if (text.IsEmpty())
        return -1;
    for (size_t i = 0; i < names.size(); ++i) {
        CString head = names[i].Left(text.GetLength());
        head.MakeLower();
        if (head.Compare(text) >= 0)
            return static_cast<int>(i);
    }
    return -1;
}
