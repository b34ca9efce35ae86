#pragma once
// The days of the honeymoon: day 1 is the start date, day n the start date
// plus n - 1 days, on the Gregorian calendar of the one date module.

#include "platform/text/CString.h"

// "Day %i (%i %s %i)": the day number (offset + 1) and its date with the
// month's three-letter name. An unset start (month 9999) has no calendar:
// the day of the month counts on and the month name stays empty.
CString FormatItineraryDay(int startDay, int startMonth, int startYear, int offset);

// The days from the start to the end date, both counted: 1 for the same
// day; 0 when the end lies before the start.
int HoneymoonDayCount(int startDay, int startMonth, int startYear, int endDay, int endMonth, int endYear);
