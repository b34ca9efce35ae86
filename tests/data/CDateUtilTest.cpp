/*
 * Checks CDateUtil's day arithmetic and the fixed clock it offers tests.
 */
#include "data/CDateUtil.h"

#include <gtest/gtest.h>

TEST(DateUtil, DayCountsAreComputed)
{
    EXPECT_EQ(CDateUtil::DaysBetween({1, 1, 2026}, {1, 1, 2027}), 365);
    // 2100 is no leap year, so from 1 March back to 28 February is one day, counted as -1 because
    // the second date comes first.
    EXPECT_EQ(CDateUtil::DaysBetween({1, 3, 2100}, {28, 2, 2100}), -1);
    EXPECT_EQ(CDateUtil::DaysBetween({28, 2, 2024}, {1, 3, 2024}), 2);
    CDate d = CDateUtil::AddDays({31, 12, 2026}, 1);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.year, 2027);
    // An impossible stored date counts as the month's last day.
    EXPECT_EQ(CDateUtil::DayNumber(31, 4, 2026), CDateUtil::DayNumber(30, 4, 2026));
    EXPECT_EQ(CDateUtil::DayOfWeek(14, 12, 2026), 1); // a Monday
}

TEST(DateUtil, FixedClockForTests)
{
    CDateUtil::SetFixedNow(1797206400); // 14 December 2026, 00:00 UTC
    CDate today = CDateUtil::TodayUtc();
    EXPECT_EQ(today.day, 14);
    EXPECT_EQ(today.month, 12);
    EXPECT_EQ(today.year, 2026);
    // The fixed time stays until cleared, so this reset keeps it from reaching later tests.
    CDateUtil::ClearFixedNow();
}
