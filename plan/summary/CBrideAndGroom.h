#pragma once
// The names of the bride and groom: the title of each side's first
// wedding-party group (CategoryID 1), "9999" while none was given.

#include "platform/text/CString.h"

class CBrideAndGroom {
public:
    // Both sides together or not at all: an existing row is updated (its
    // guest cleared), a missing one inserted.
    static bool Store(const CString& bride, const CString& groom);
};
