#pragma once
// The one date module: Gregorian calendar arithmetic and the UTC clock.
// Tests fix the clock with SetFixedNow.

#include <cstdint>
#include <ctime>

struct CDate {
    int day = 0;
    int month = 0;
    int year = 0;
};

struct CDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 0; // 0 = Sunday
    CDate Date() const { return CDate{day, month, year}; }
};

class CDateUtil {
public:
    static bool IsLeapYear(int year);
    static int DaysInMonth(int month, int year); // 0 for a month outside 1..12
    static bool IsValidDate(int day, int month, int year);

    // Days since 1 January 1970 (may be negative); impossible dates are
    // clamped to the month's last day first, so nothing loops on them.
    static std::int64_t DayNumber(int day, int month, int year);
    static CDate FromDayNumber(std::int64_t dayNumber);
    static std::int64_t DaysBetween(const CDate& from, const CDate& to);
    static CDate AddDays(const CDate& date, std::int64_t days);
    static int DayOfWeek(int day, int month, int year); // 0 = Sunday
    // -1, 0 or 1 as a is before, the same day as, or after b.
    static int CompareDates(const CDate& a, const CDate& b);

    // A stored date off the calendar read as the first real date not before
    // it: 31 April is 1 May, month 13 is 1 January of the next year, day 0
    // the first of its month. Years saturate at the 32-bit limits.
    static CDate FirstRealDateFrom(const CDate& date);
    // Whole days from one date to a later one, each read as above; 0 when
    // the second is not after the first; at most INT_MAX.
    static int DaysUntil(const CDate& from, const CDate& to);
    // The plan's day offset on a 365-day scale stretched to a plan of
    // planDays: offset / 365.0 * planDays in doubles, truncated; the start
    // (read as above) plus that many days, the start itself for none.
    static int ScaledDayCount(int offset, int planDays);
    static CDate DueDateForOffset(const CDate& start, int planDays, int offset);

    static CDateTime NowUtc();
    static CDate TodayUtc() { return NowUtc().Date(); }
    static void SetFixedNow(std::time_t utcSeconds, int milliseconds = 0); // for tests
    static void ClearFixedNow();
};
