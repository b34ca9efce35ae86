#pragma once
// What the welcome asks before the planner's first use: the user's name
// and role, the wedding's country and currency, and the mark that the
// title screen was entered. A bride or groom is also named so in the plan.
// The country chooser stores the country alone, with the supplier
// directory's default country beside it.

#include "platform/text/CString.h"

class CWelcomeDetails {
public:
    // All of it in one change; false with nothing stored when a write failed.
    static bool Store(const CString& name, const CString& role, const CString& country, const CString& currency);
    // The plan's country and, for a directorySelection of 1 to 5, the
    // directory's default country in the accounts database: both files
    // take the change or neither does. False with nothing stored when a
    // write failed.
    static bool StoreCountry(const CString& country, int directorySelection);
};
