#pragma once
// The couple's vows: one row per person ("Hers", "His"), the person whose
// vows the screen shows, and the sample vows a new plan starts with. Each
// routine is one change of the plan; false when it failed, with the plan as
// it was.

#include "platform/text/CString.h"

class CVows {
public:
    // On the first visit to the vows (the plan's marker still unset) marks
    // the visit and, when the plan holds no vows yet, gives each person the
    // sample. True when nothing needed doing.
    static bool SeedOnFirstVisit(const CString& sample);
    // The person's vows, adding their row when none exists.
    static bool Store(const CString& whoseVow, const CString& text);
    // The person whose vows the screen shows from now on.
    static bool Choose(const CString& whoseVow);
};
