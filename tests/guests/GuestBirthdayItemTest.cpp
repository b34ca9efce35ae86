// A birthday as the guest popups take it: the day and month texts turned
// into the date of the guest's birthday item, or no date.

#include "guests/GuestBirthdayItem.h"

#include <gtest/gtest.h>

namespace {

TEST(GuestBirthdayItem, TheTypedDayAndMonthGiveTheItemsDate)
{
    struct {
        const char* day;
        const char* month;
        int dayNumber;
        int monthNumber;
    } dates[] = {
        {"15", "June", 15, 6}, {"16", "Jun", 16, 6},       {"1", "Novemeber", 1, 11}, // the list's own spelling
        {"1", "Nov", 1, 11},   {"31", "April", 31, 4},     {"29", "February", 29, 2}, // written as chosen
        {"03", "May", 3, 5},
    };
    for (const auto& d : dates) {
        const CBirthdayDate date = BirthdayDateOf(d.day, d.month);
        EXPECT_EQ(date.m_Day, d.dayNumber) << d.day << " " << d.month;
        EXPECT_EQ(date.m_Month, d.monthNumber) << d.day << " " << d.month;
    }
    const char* noDates[][2] = {{"32", "May"}, {"3rd", "May"}, {"0", "May"}, {"", "May"}, {"3", "Novem"},
                                {"3", "may"},  {"3", ""},      {"-1", "May"}, {"123", "May"}};
    for (const auto& d : noDates)
        EXPECT_FALSE(BirthdayDateOf(d[0], d[1]).IsDate()) << d[0] << " " << d[1];
}

} // namespace
