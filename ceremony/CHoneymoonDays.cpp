/*
 * Formats an itinerary day's heading by adding the offset to the start date through the date
 * module, and counts a honeymoon's days from the days between its start and end.
 */
#include "ceremony/CHoneymoonDays.h"

#include "data/CDateUtil.h"

namespace {

const char* const SHORT_MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

CString FormatItineraryDay(int startDay, int startMonth, int startYear, int offset)
{
    // A month outside 1 to 12 has no short name to index; start day 30 with offset 3 then gives
    // day 33 and an empty name.
    if (startMonth < 1 || startMonth > 12)
        return CString::Formatted("Day %i (%i %s %i)", offset + 1, startDay + offset, "", startYear);
    const CDate date = CDateUtil::AddDays(CDate{startDay, startMonth, startYear}, offset);
    return CString::Formatted("Day %i (%i %s %i)", offset + 1, date.day, SHORT_MONTHS[date.month - 1], date.year);
}

int HoneymoonDayCount(int startDay, int startMonth, int startYear, int endDay, int endMonth, int endYear)
{
    const std::int64_t days =
        CDateUtil::DaysBetween(CDate{startDay, startMonth, startYear}, CDate{endDay, endMonth, endYear});
    // The same day is 0 days apart, giving 1; an end one day early is -1 apart, giving 0.
    return days < 0 ? 0 : static_cast<int>(days + 1);
}
