#pragma once
// What the welcome asks before the planner's first use: the user's name
// and role, the wedding's country and currency, and the mark that the
// title screen was entered. A bride or groom is also named so in the plan.

#include "platform/text/CString.h"

class CWelcomeDetails {
public:
    // All of it in one change; false with nothing stored when a write failed.
    static bool Store(const CString& name, const CString& role, const CString& country, const CString& currency);
};
