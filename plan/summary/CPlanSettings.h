#pragma once
// The plan's own settings rows that the summary and its set-up popups
// change: a value or a date by its name and the summary's first-visit
// help. Each is one change; false when the write failed.

#include "data/CDateUtil.h"
#include "platform/text/CString.h"

class CPlanSettings {
public:
    // Value1 of the setting named so (a name from the program).
    static bool StoreValue(const char* name, const CString& value);
    // Value1, Value2, Value3: day, month, year.
    static bool StoreDate(const char* name, const CDate& date);
    // The summary's help is not shown again.
    static bool MarkSummaryHelpShown();
};
