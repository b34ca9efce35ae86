#pragma once
// The order of service: one text in the plan's one OrderOfService row.

#include "platform/text/CString.h"

class COrderOfService {
public:
    // The stored text; false when no row holds one (or it cannot be read).
    static bool ReadStored(CString& text);
    // Writes the text into the one row, making the row when a new plan has
    // none; false with the plan as it was when the write failed.
    static bool Store(const CString& text);
};
