#pragma once
// The honeymoon's start date, duration in days and location, kept in three
// HONEYMOON rows of the settings table.

#include "platform/text/CString.h"

class CHoneymoonDetails {
public:
    // The three rows in one change, each updated or made when the plan has
    // none; false with the plan as it was when a write failed.
    static bool Save(int startDay, int startMonth, int startYear, int duration, const CString& location);
};
