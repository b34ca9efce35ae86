// Honeymoon day labels and day counts on the Gregorian calendar.

#include "ceremony/CHoneymoonDays.h"

#include <gtest/gtest.h>

namespace {

struct CDayCase {
    int day, month, year, offset;
    const char* label;
};

TEST(HoneymoonDays, LabelsFollowTheCalendar)
{
    const CDayCase cases[] = {
        {12, 6, 2005, 0, "Day 1 (12 Jun 2005)"},
        {28, 2, 2008, 1, "Day 2 (29 Feb 2008)"}, // a leap February
        {28, 2, 2008, 2, "Day 3 (1 Mar 2008)"},
        {28, 2, 2007, 1, "Day 2 (1 Mar 2007)"},  // a common February
        {31, 12, 2005, 1, "Day 2 (1 Jan 2006)"}, // over New Year
        {28, 2, 2100, 1, "Day 2 (1 Mar 2100)"},  // no leap day in 2100
        {30, 1, 2028, 30, "Day 31 (29 Feb 2028)"},
        {9999, 9999, 9999, 0, "Day 1 (9999  9999)"}, // unset: the day counts on
        {9999, 9999, 9999, 2, "Day 3 (10001  9999)"},
    };
    for (const CDayCase& c : cases)
        EXPECT_EQ(FormatItineraryDay(c.day, c.month, c.year, c.offset), CString(c.label)) << c.label;
}

TEST(HoneymoonDays, CountsIncludeBothEnds)
{
    EXPECT_EQ(HoneymoonDayCount(5, 7, 2026, 5, 7, 2026), 1);
    EXPECT_EQ(HoneymoonDayCount(5, 7, 2026, 6, 7, 2026), 2);
    EXPECT_EQ(HoneymoonDayCount(28, 2, 2028, 1, 3, 2028), 3);
    EXPECT_EQ(HoneymoonDayCount(28, 2, 2027, 1, 3, 2027), 2);
    EXPECT_EQ(HoneymoonDayCount(31, 12, 2026, 1, 1, 2027), 2);
    EXPECT_EQ(HoneymoonDayCount(6, 7, 2026, 5, 7, 2026), 0);
}

} // namespace
