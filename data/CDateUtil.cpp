/*
 * Calendar arithmetic and the clock, both in UTC. Dates convert to a count of days from 1 January
 * 1970 through DaysFromCivil, and back through CivilFromDays. DayNumber clamps impossible dates
 * before converting, while FirstRealDateFrom rolls them forward for DaysUntil and
 * DueDateForOffset. NowUtc reads the system clock unless SetFixedNow has stored an instant in
 * s_fixedNow, which every caller shares until ClearFixedNow.
 */
#include "data/CDateUtil.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>

namespace {

// Any negative value means no fixed instant, and NowUtc reads the system clock.
std::atomic<long long> s_fixedNow{-1}; // milliseconds since 1970

// Howard Hinnant's civil-from-days algorithms: exact for the proleptic
// Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Counting years from March puts the leap day at a year's end, so January and February belong
    // to the year before. For 1 January 1970 the trace is y 1969, era 4, yoe 369, doy 306, doe
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CDate CivilFromDays(std::int64_t z)
{
    // Undoes DaysFromCivil: day 11017 gives z 730485, era 5, doe 0, yoe 0, doy 0 and mp 0, which
    // is 1 March 2000.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so mp 10 and 11 are January and February, and the return moves
    // them into the following year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return CDate{static_cast<int>(d), static_cast<int>(m), static_cast<int>(y + (m <= 2))};
}

} // namespace

bool CDateUtil::IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CDateUtil::DaysInMonth(int month, int year)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return days[month - 1];
}

bool CDateUtil::IsValidDate(int day, int month, int year)
{
    return day >= 1 && day <= DaysInMonth(month, year);
}

std::int64_t CDateUtil::DayNumber(int day, int month, int year)
{
    month = std::clamp(month, 1, 12);
    // The month is clamped first so that the day's upper bound is at least 28 and std::clamp gets
    // ordered bounds. 31 April becomes 30 April, and month 13 becomes December.
    day = std::clamp(day, 1, DaysInMonth(month, year));
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

CDate CDateUtil::FromDayNumber(std::int64_t dayNumber)
{
    return CivilFromDays(dayNumber);
}

std::int64_t CDateUtil::DaysBetween(const CDate& from, const CDate& to)
{
    return DayNumber(to.day, to.month, to.year) - DayNumber(from.day, from.month, from.year);
}

CDate CDateUtil::AddDays(const CDate& date, std::int64_t days)
{
    return FromDayNumber(DayNumber(date.day, date.month, date.year) + days);
}

int CDateUtil::DayOfWeek(int day, int month, int year)
{
    std::int64_t n = DayNumber(day, month, year); // 1 Jan 1970 was a Thursday
    // n % 7 is negative before 1970, and adding 7 keeps it positive: day -1 gives (-1 + 7 + 4) % 7
    // = 3, a Wednesday.
    return static_cast<int>(((n % 7) + 7 + 4) % 7);
}

int CDateUtil::CompareDates(const CDate& a, const CDate& b)
{
    if (a.year != b.year)
        return a.year < b.year ? -1 : 1;
    if (a.month != b.month)
        return a.month < b.month ? -1 : 1;
    if (a.day != b.day)
        return a.day < b.day ? -1 : 1;
    return 0;
}

CDate CDateUtil::FirstRealDateFrom(const CDate& date)
{
    CDate d = date;
    if (d.month > 12) {
        if (d.year == INT_MAX)
            return CDate{31, 12, INT_MAX};
        return CDate{1, 1, d.year + 1};
    }
    if (d.month < 1)
        return CDate{1, 1, d.year};
    if (d.day < 1)
        d.day = 1;
    // A day past the month's end starts the next month: 31 April 2023 becomes 1 May 2023, and 32
    // December 2023 becomes 1 January 2024.
    if (d.day > DaysInMonth(d.month, d.year)) {
        d.day = 1;
        if (++d.month > 12) {
            if (d.year == INT_MAX)
                return CDate{31, 12, INT_MAX};
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

int CDateUtil::DaysUntil(const CDate& from, const CDate& to)
{
    CDate a = FirstRealDateFrom(from);
    CDate b = FirstRealDateFrom(to);
    std::int64_t days = DaysFromCivil(b.year, static_cast<unsigned>(b.month), static_cast<unsigned>(b.day)) -
                        DaysFromCivil(a.year, static_cast<unsigned>(a.month), static_cast<unsigned>(a.day));
    return static_cast<int>(std::clamp<std::int64_t>(days, 0, INT_MAX));
}

int CDateUtil::ScaledDayCount(int offset, int planDays)
{
    double n = static_cast<double>(offset) / 365.0 * static_cast<double>(planDays);
    // The value is clamped before the cast because converting a double outside int's range is
    // undefined. The cast truncates toward zero, so offset 30 with planDays 730 gives 60, and
    // offset 1 with planDays 100 gives 0.
    return static_cast<int>(std::clamp(n, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

CDate CDateUtil::DueDateForOffset(const CDate& start, int planDays, int offset)
{
    CDate first = FirstRealDateFrom(start);
    int n = ScaledDayCount(offset, planDays);
    if (n <= 0)
        return first;
    CDate due = FromDayNumber(DaysFromCivil(first.year, static_cast<unsigned>(first.month),
                                            static_cast<unsigned>(first.day)) + n);
    return due.year < first.year ? CDate{31, 12, INT_MAX} : due; // past the last year
}

CDateTime CDateUtil::NowUtc()
{
    long long nowMs = s_fixedNow.load();
    if (nowMs < 0)
        nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
    std::time_t t = static_cast<std::time_t>(nowMs / 1000);
    std::tm tm {};
    gmtime_r(&t, &tm);
    CDateTime now;
    // tm_year counts from 1900 and tm_mon from 0, while tm_wday already uses 0 for Sunday.
    now.year = tm.tm_year + 1900;
    now.month = tm.tm_mon + 1;
    now.day = tm.tm_mday;
    now.hour = tm.tm_hour;
    now.minute = tm.tm_min;
    now.second = tm.tm_sec;
    now.millisecond = static_cast<int>(nowMs % 1000);
    now.dayOfWeek = tm.tm_wday;
    return now;
}

void CDateUtil::SetFixedNow(std::time_t utcSeconds, int milliseconds)
{
    // SetFixedNow(86400, 250) stores 86400250, which NowUtc reads as 2 January 1970, 00:00:00.250.
    s_fixedNow.store(static_cast<long long>(utcSeconds) * 1000 + milliseconds);
}

void CDateUtil::ClearFixedNow()
{
    s_fixedNow.store(-1);
}
