#pragma once
// The installation's name in the plan's settings: the row is written over
// when it is there, else added.

#include "platform/text/CString.h"

class CInstallationNameStore {
public:
    static bool Store(const CString& name);
};
