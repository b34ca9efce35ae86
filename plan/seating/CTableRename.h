#pragma once
// A seating table's new name. A name another table has is allowed.

#include "platform/text/CString.h"

class CTableRename {
public:
    // True once committed; false with the plan unchanged.
    static bool Rename(int tableId, const CString& name);
};
