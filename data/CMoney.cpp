/*
 * Reads, sums and writes money amounts, saturating at the 64-bit range instead of wrapping.
 */
#include "data/CMoney.h"

#include <cctype>
#include <cmath>
#include <limits>

double CMoney::Parse(const CString& text)
{
    const double value = text.ToDouble();
    // Non-finite readings become 0, so a running total is never carried to infinity or NaN.
    return std::isfinite(value) ? value : 0.0;
}

std::int64_t CMoney::ParseWhole(const CString& text)
{
    const std::string s = text.ToUtf8();
    size_t at = 0;
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at])))
        ++at;
    bool negative = false;
    if (at < s.size() && (s[at] == '-' || s[at] == '+'))
        negative = s[at++] == '-';
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])); ++at) {
        const int digit = s[at] - '0';
        // Tested before multiplying, so value * 10 + digit never overflows: with value
        // 922337203685477580, digit 7 reaches the maximum exactly while digit 8 saturates.
        if (value > (MAX - digit) / 10)
            return negative ? std::numeric_limits<std::int64_t>::min() : MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::int64_t CMoney::Truncate(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 2^63 is exact in a double; anything at or beyond it saturates.
    constexpr double LIMIT = 9223372036854775808.0;
    if (value >= LIMIT)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -LIMIT)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t CMoney::Add(std::int64_t total, double value)
{
    // Whole parts are added as integers, so totals beyond 2^53 stay exact.
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    const std::int64_t wholePart = Truncate(whole);
    std::int64_t sum = 0;
    // On overflow, the sign of the added whole part tells which end of the range the total ran
    // past.
    if (__builtin_add_overflow(total, wholePart, &sum))
        return wholePart > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    // Truncation toward zero of sum + fraction, with |fraction| < 1.
    if (sum > 0 && fraction < 0)
        return sum - 1;
    // Example: a total of -3 plus 1.5 gives sum -2 and fraction 0.5, so -1, which is trunc(-1.5);
    // a total of 10 plus -2.5 gives 8 and -0.5, so 7, on the branch above.
    if (sum < 0 && fraction > 0)
        return sum + 1;
    return sum;
}

CString CMoney::Format(std::int64_t value)
{
    return CString::Formatted("%lld", static_cast<long long>(value));
}
