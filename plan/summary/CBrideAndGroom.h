#pragma once
// The names of the bride and groom: the title of each side's first
// wedding-party group (CategoryID 1), "9999" while none was given.

#include "platform/text/CString.h"

struct CBrideAndGroomNames {
    CString m_Bride;
    CString m_Groom;
};

class CBrideAndGroom {
public:
    // Each side's name as stored ("9999" included): the title of the last
    // first-group row read; empty when the side has none or the read failed.
    static CBrideAndGroomNames Read();
    // Both sides together or not at all: an existing row is updated (its
    // guest cleared), a missing one inserted.
    static bool Store(const CString& bride, const CString& groom);
};
