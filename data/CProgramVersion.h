#pragma once
// This program's version, and its record in the registry value "Version",
// which the settings popup shows and the update check compares with the
// web site's. The first start records it with the install; a start of a
// newer program over an older record records the new one.

#include "platform/text/CString.h"

class CProgramVersion {
public:
    // The version as the registry keeps it: a decimal number in text.
    static CString Text();
    // Records this version when the value is missing or older. A newer
    // value stays: the hand-over to a downloaded setup wrote it for the
    // version that setup brings. Costs one read when nothing changes.
    static void RecordIfOlder();
};
