// The check list's date rules: plan length, days left and the due date of
// a day offset, computed on the Gregorian calendar.

#include "data/CDateUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Builds a CDate from day, month and year in that order, so the tables below read as
// day/month/year.
CDate D(int day, int month, int year)
{
    return CDate{day, month, year};
}

// Compares field by field so a failure names which of day, month or year differs, tagged with
// what.
void ExpectDate(const CDate& actual, const CDate& expected, const char* what)
{
    EXPECT_EQ(actual.day, expected.day) << what;
    EXPECT_EQ(actual.month, expected.month) << what;
    EXPECT_EQ(actual.year, expected.year) << what;
}

} // namespace

TEST(CheckListDates, DueDateOfADayOffset)
{
    // Each case pairs ScaledDayCount(offset, planDays) with the due date that start plus that
    // count gives. The count scales the offset from 365 days to the plan's length and drops the
    // fraction: 209 * 300 / 365 = 171.78 gives 171, and -50 * 100 / 365 = -13.7 gives -13. A
    // 365-day plan is expected to give 190 at offset 191, a day short. A count of zero or below
    // leaves the due date on the start.
    struct Case {
        CDate start;
        int planDays;
        int offset;
        int dayCount;
        CDate due;
    } cases[] = {
        {D(15, 6, 2007), 300, 0, 0, D(15, 6, 2007)},
        {D(15, 6, 2007), 300, 5, 4, D(19, 6, 2007)},
        {D(15, 6, 2007), 300, 209, 171, D(3, 12, 2007)},
        {D(15, 6, 2007), 300, 364, 299, D(9, 4, 2008)},
        {D(15, 6, 2007), 300, 365, 300, D(10, 4, 2008)},
        {D(15, 6, 2007), 30, 5, 0, D(15, 6, 2007)},
        {D(15, 6, 2007), 30, 209, 17, D(2, 7, 2007)},
        {D(15, 6, 2007), 30, 365, 30, D(15, 7, 2007)},
        {D(1, 1, 2007), 365, 191, 190, D(10, 7, 2007)},
        {D(1, 1, 2007), 366, 191, 191, D(11, 7, 2007)},
        {D(28, 2, 2008), 1, 365, 1, D(29, 2, 2008)},
        {D(28, 2, 2007), 1, 365, 1, D(1, 3, 2007)},
        {D(28, 2, 2100), 1, 365, 1, D(1, 3, 2100)}, // no 29 February in 2100
        {D(28, 2, 2000), 1, 365, 1, D(29, 2, 2000)},
        {D(30, 4, 2007), 1, 365, 1, D(1, 5, 2007)},
        {D(31, 12, 2007), 1, 365, 1, D(1, 1, 2008)},
        {D(15, 6, 2007), 0, 100, 0, D(15, 6, 2007)},
        {D(15, 6, 2007), -50, 100, -13, D(15, 6, 2007)},
        {D(31, 4, 2007), 1, 365, 1, D(2, 5, 2007)}, // a start off the calendar counts from 1 May
    };
    for (const Case& c : cases) {
        // The label names start, plan and offset so a failing row can be found among the cases.
        std::string what = std::to_string(c.start.day) + "/" + std::to_string(c.start.month) + "/" +
                           std::to_string(c.start.year) + " plan " + std::to_string(c.planDays) + " offset " +
                           std::to_string(c.offset);
        EXPECT_EQ(CDateUtil::ScaledDayCount(c.offset, c.planDays), c.dayCount) << what;
        ExpectDate(CDateUtil::DueDateForOffset(c.start, c.planDays, c.offset), c.due, what.c_str());
    }
}

TEST(CheckListDates, DaysUntilCountsToTheFirstRealDate)
{
    // DaysUntil gives 0 for any target on or before from, rolls an impossible day or month forward
    // to the next real date before counting, and stops at INT_MAX rather than wrapping.
    struct Case {
        CDate from;
        CDate to;
        int days;
        const char* what;
    } cases[] = {
        {D(14, 5, 2007), D(14, 5, 2007), 0, "the same day"},
        {D(14, 5, 2007), D(13, 5, 2007), 0, "yesterday"},
        {D(14, 5, 2007), D(14, 5, 2006), 0, "last year"},
        {D(14, 5, 2007), D(15, 5, 2007), 1, "tomorrow"},
        {D(28, 2, 2024), D(1, 3, 2024), 2, "across 29 February"},
        {D(28, 2, 2023), D(1, 3, 2023), 1, "a year without 29 February"},
        {D(28, 2, 2100), D(1, 3, 2100), 1, "2100 is no leap year"},
        {D(1, 4, 2007), D(31, 4, 2007), 30, "31 April counts to 1 May"},
        {D(1, 12, 2007), D(1, 13, 2007), 31, "month 13 counts to 1 January next year"},
        {D(1, 6, 2024), D(1, 6, 2025), 365, "a year's plan"},
        {D(1, 1, 1), D(1, 1, INT_MAX), INT_MAX, "saturates"},
        {D(1, 1, 2024), D(1, 13, INT_MAX), INT_MAX, "the last year has no next"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDateUtil::DaysUntil(c.from, c.to), c.days) << c.what;
}

// A start in the last representable year clamps to 31 December of that year instead of rolling
// into a year that can't be held.
TEST(CheckListDates, FarOffsetsSaturateInsteadOfWrapping)
{
    ExpectDate(CDateUtil::DueDateForOffset(D(1, 1, INT_MAX), INT_MAX, 365), D(31, 12, INT_MAX), "past the last year");
    // The scaled count of an INT_MAX offset over an INT_MAX-day plan stays INT_MAX rather than
    // overflowing in the product.
    EXPECT_EQ(CDateUtil::ScaledDayCount(INT_MAX, INT_MAX), INT_MAX);
}
