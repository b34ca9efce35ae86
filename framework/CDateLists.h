#pragma once
// The day, month and year lists of the popups that take a date in three
// drop-down boxes, and the rule that reads such a date: the day without its
// leading zero, the month as its number, and "in the past" judged against
// today's UTC date.

#include "data/CDateUtil.h"
#include "platform/text/CArray.h"
#include "platform/text/CString.h"

class CDateLists {
public:
    // "1" to "31", or "01" to "09" then "10" to "31".
    static CStringArray DayItems(bool leadingZero);
    // "January" to "December".
    static CStringArray MonthItems();
    // From firstYear to lastYear, and on to at least ten years past this
    // year, so a list never runs out under a planner kept for years.
    static CStringArray YearItems(int firstYear, int lastYear);

    // Reads the three boxes. False when any of them is empty or the month
    // is no month name; the day text may carry a leading zero.
    static bool ReadBoxes(const CString& dayText, const CString& monthText, const CString& yearText, CDate& date);
    // The day as it is stored: its number without a leading zero.
    static CString DayText(const CString& dayText);
    // Today counts as past, as does any earlier day (compared by year,
    // month and day as written, so 31 April still compares).
    static bool IsTodayOrPast(const CDate& date);
};
