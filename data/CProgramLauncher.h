#pragma once
// Starting another program; tests put a fake in its place.

#include "platform/text/CString.h"

class IProgramLauncher {
public:
    virtual ~IProgramLauncher() = default;
    // Starts the program at path without waiting for it; false when it
    // could not be started.
    virtual bool Start(const CString& path) = 0;
};

// Starts programs through the desktop, with no arguments.
class CProgramLauncher : public IProgramLauncher {
public:
    bool Start(const CString& path) override;
};
