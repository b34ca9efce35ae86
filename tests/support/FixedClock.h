#pragma once
// Fixes the date module's clock for the life of a test scope.

#include "data/CDateUtil.h"

#include <ctime>

struct FixedClock {
    explicit FixedClock(std::time_t utcSeconds, int milliseconds = 0)
    {
        CDateUtil::SetFixedNow(utcSeconds, milliseconds);
    }
    ~FixedClock() { CDateUtil::ClearFixedNow(); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    // Seconds since 1970 of midnight UTC on a day.
    static std::time_t Utc(int day, int month, int year)
    {
        return static_cast<std::time_t>(CDateUtil::DayNumber(day, month, year)) * 86400;
    }
};
